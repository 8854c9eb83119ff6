#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "engine/services/Platform.h"

namespace backends {

// Downloads pictures over HTTPS with libcurl's multi interface: Start only queues the transfer,
// and each Poll moves every transfer on without blocking, so the game's one thread never waits
// for the network. Only https is spoken, redirects included (at most three); the server's
// certificate is checked; a body over the limit, an answer other than 200, and a transfer that
// takes longer than the timeout all fail.
class CurlDownloader : public engine::PictureDownloader {
 public:
  struct Options {
    std::chrono::milliseconds timeout{5000};
    std::string caFile;  // trust these certificates instead of the system's (tests)
  };

  CurlDownloader();
  explicit CurlDownloader(Options options);
  ~CurlDownloader() override;
  CurlDownloader(const CurlDownloader&) = delete;
  CurlDownloader& operator=(const CurlDownloader&) = delete;

  int Start(std::string_view address, std::size_t maxBytes) override;
  engine::DownloadResult Poll(int id) override;
  void Cancel(int id) override;

  // One transfer's state; public only so that libcurl's write callback can fill it.
  struct Transfer;

 private:
  void Pump();

  Options options_;
  void* multi_ = nullptr;  // CURLM*, kept out of the header
  int nextId_ = 1;
  std::map<int, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace backends
