#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// True for an address the game may hand to the outside world: "https://" (any case) followed by
// a host, and no spaces or control characters anywhere. Everything else is refused.
bool IsHttpsAddress(std::string_view address);

// Opens addresses in the system's browser. Implementations refuse anything IsHttpsAddress does
// not accept and return false for it.
class Browser {
 public:
  virtual ~Browser() = default;
  virtual bool Open(std::string_view address) = 0;
};

// A download of one picture file over HTTPS, polled by the game once a frame; nothing blocks.
enum class DownloadStatus { Pending, Done, Failed };

struct DownloadResult {
  DownloadStatus status = DownloadStatus::Pending;
  std::vector<std::uint8_t> bytes;  // Done: the whole body
  std::string error;                // Failed: why
};

class PictureDownloader {
 public:
  virtual ~PictureDownloader() = default;
  // Starts a download and returns its id. A body longer than maxBytes fails the download; so do
  // an address that is not https, a network or protocol error and an answer other than 200.
  virtual int Start(std::string_view address, std::size_t maxBytes) = 0;
  // The state of a download; once Done or Failed the download is forgotten.
  virtual DownloadResult Poll(int id) = 0;
  virtual void Cancel(int id) = 0;
};

// Hands a message to the platform's share service. The notice says what happened, for the
// player (the desktop copies the text to the clipboard and says so).
struct ShareOutcome {
  bool shared = false;
  std::string notice;
};

class ShareService {
 public:
  virtual ~ShareService() = default;
  virtual ShareOutcome Share(const std::string& text, std::string_view pictureName) = 0;
};

// Asks the player to review the game; where no in-app review exists, the game's page opens.
class ReviewService {
 public:
  virtual ~ReviewService() = default;
  virtual void RequestReview(std::string_view gamePage) = 0;
};

// The platform's outside services, as the world hands them to the game.
struct Platform {
  Browser* browser = nullptr;
  PictureDownloader* downloader = nullptr;
  ShareService* share = nullptr;
  ReviewService* review = nullptr;
};

}  // namespace engine
