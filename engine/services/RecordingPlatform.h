#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/Platform.h"

namespace engine {

// The platform services of tests and of the headless player: nothing leaves the process. Each
// records what the game asked for; the downloader answers what a test scripts for an address,
// and leaves every other download pending for ever (as a server that never answers).
class RecordingBrowser : public Browser {
 public:
  bool Open(std::string_view address) override;
  std::vector<std::string> opened;  // accepted addresses, in order
  std::vector<std::string> refused;
};

class RecordingDownloader : public PictureDownloader {
 public:
  struct Download {
    std::string address;
    std::size_t maxBytes = 0;
    bool cancelled = false;
  };
  int Start(std::string_view address, std::size_t maxBytes) override;
  DownloadResult Poll(int id) override;
  void Cancel(int id) override;

  // What a download of the address answers at its next poll: the body (failing as a real
  // download would when it is longer than its limit), or a failure.
  void Answer(const std::string& address, std::vector<std::uint8_t> body);
  void Fail(const std::string& address, std::string error);

  std::vector<Download> started;

 private:
  std::map<std::string, DownloadResult> answers_;
  std::map<int, bool> finished_;
};

class RecordingShare : public ShareService {
 public:
  ShareOutcome Share(const std::string& text, std::string_view pictureName) override;
  std::vector<std::string> texts;
};

class RecordingReview : public ReviewService {
 public:
  void RequestReview(std::string_view gamePage) override;
  std::vector<std::string> requests;
};

// All four together, as one platform.
struct RecordingPlatform {
  RecordingBrowser browser;
  RecordingDownloader downloader;
  RecordingShare share;
  RecordingReview review;
  Platform platform() { return Platform{&browser, &downloader, &share, &review}; }
};

}  // namespace engine
