/*
 * Plays the platform's services inside the process by writing each request to a list. A download
 * goes from Start, which stores it, to Poll, which looks its address up among the answers set by
 * Answer or Fail. Those answers stay in place, so they serve later downloads of the same address
 * too.
 */
#include "engine/services/RecordingPlatform.h"

namespace engine {

bool RecordingBrowser::Open(std::string_view address) {
  if (!IsHttpsAddress(address)) {
    refused.emplace_back(address);
    return false;
  }
  opened.emplace_back(address);
  return true;
}

int RecordingDownloader::Start(std::string_view address, std::size_t maxBytes) {
  started.push_back(Download{std::string(address), maxBytes, false});
  // The size after the push is the id, so ids begin at 1 and id - 1 is the index.
  return static_cast<int>(started.size());
}

DownloadResult RecordingDownloader::Poll(int id) {
  // The range test comes first because finished_[id] adds an entry for an id it has not seen.
  if (id < 1 || id > static_cast<int>(started.size()) || finished_[id])
    return DownloadResult{DownloadStatus::Failed, {}, "no such download"};
  const Download& d = started[static_cast<std::size_t>(id - 1)];
  if (d.cancelled) return DownloadResult{DownloadStatus::Failed, {}, "cancelled"};
  DownloadResult result;
  if (!IsHttpsAddress(d.address)) {
    result = DownloadResult{DownloadStatus::Failed, {}, "not an https address"};
  } else {
    const auto it = answers_.find(d.address);
    // A default result is Pending; returning before finished_ is set lets the download be polled
    // again.
    if (it == answers_.end()) return DownloadResult{};
    result = it->second;
    if (result.status == DownloadStatus::Done && result.bytes.size() > d.maxBytes)
      result = DownloadResult{DownloadStatus::Failed, {}, "the picture is larger than allowed"};
  }
  // A result taken from here is given once; the next poll of this id fails as unknown.
  finished_[id] = true;
  return result;
}

void RecordingDownloader::Cancel(int id) {
  if (id >= 1 && id <= static_cast<int>(started.size()))
    started[static_cast<std::size_t>(id - 1)].cancelled = true;
}

void RecordingDownloader::Answer(const std::string& address, std::vector<std::uint8_t> body) {
  answers_[address] = DownloadResult{DownloadStatus::Done, std::move(body), {}};
}

void RecordingDownloader::Fail(const std::string& address, std::string error) {
  answers_[address] = DownloadResult{DownloadStatus::Failed, {}, std::move(error)};
}

ShareOutcome RecordingShare::Share(const std::string& text, std::string_view) {
  texts.push_back(text);
  return ShareOutcome{true, "shared"};
}

void RecordingReview::RequestReview(std::string_view gamePage) {
  requests.emplace_back(gamePage);
}

}  // namespace engine
