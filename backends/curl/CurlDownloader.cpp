/*
 * Runs all downloads through one curl multi handle. Start files a Transfer under a new id, Poll
 * drives the whole set through Pump and hands over a finished result once, and Cancel drops an
 * entry early. A Transfer's easy handle is non-null just while it is attached to the multi handle,
 * which tells Cancel and the destructor what they still have to release. Nothing here locks, so
 * calls on one downloader must not overlap.
 */
#include "backends/curl/CurlDownloader.h"

#include <curl/curl.h>

#include <vector>

namespace backends {

struct CurlDownloader::Transfer {
  CURL* easy = nullptr;
  std::size_t maxBytes = 0;
  std::vector<std::uint8_t> body;
  bool tooLarge = false;
  engine::DownloadResult result;  // Pending until the transfer ends
};

namespace {

// curl calls this from curl_multi_perform with the Transfer set as CURLOPT_WRITEDATA. With a limit
// of 1000 and 900 bytes held, a chunk of 100 is kept and one of 101 is refused whole.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<CurlDownloader::Transfer*>(user);
  const std::size_t n = size * count;
  if (t->body.size() + n > t->maxBytes) {
    // Lets Pump tell this refusal from other write errors, since curl reports the same code for
    // both.
    t->tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  t->body.insert(t->body.end(), data, data + n);
  return n;
}

engine::DownloadResult Failed(std::string error) {
  return engine::DownloadResult{engine::DownloadStatus::Failed, {}, std::move(error)};
}

// curl's global set-up is not thread-safe and must happen once before any handle.
void InitOnce() {
  // The initialiser of a function-local static runs once, however many downloaders are made.
  static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
  (void)done;
}

}  // namespace

CurlDownloader::CurlDownloader() : CurlDownloader(Options{}) {}

CurlDownloader::CurlDownloader(Options options) : options_(std::move(options)) {
  InitOnce();
  multi_ = curl_multi_init();
}

// Each easy handle has to leave the multi handle before it is freed, and the multi handle goes
// last.
CurlDownloader::~CurlDownloader() {
  auto* multi = static_cast<CURLM*>(multi_);
  for (auto& [id, t] : transfers_) {
    if (!t->easy) continue;
    curl_multi_remove_handle(multi, t->easy);
    curl_easy_cleanup(t->easy);
  }
  curl_multi_cleanup(multi);
}

int CurlDownloader::Start(std::string_view address, std::size_t maxBytes) {
  const int id = nextId_++;
  auto t = std::make_unique<Transfer>();
  t->maxBytes = maxBytes;
  if (!engine::IsHttpsAddress(address)) {
    // Even a refused address gets an id and an entry, so the caller learns of the failure from
    // Poll, as with any other.
    t->result = Failed("not an https address");
    transfers_[id] = std::move(t);
    return id;
  }
  CURL* easy = curl_easy_init();
  if (!easy || !multi_) {
    if (easy) curl_easy_cleanup(easy);
    t->result = Failed("the download could not be set up");
    transfers_[id] = std::move(t);
    return id;
  }
  // A string_view need not end in a null byte, so it is copied; curl keeps its own copy of the
  // URL, and this one may go out of scope.
  const std::string url(address);
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeout.count()));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Refuses a body early when the server announces its length; Collect counts the bytes that
  // really arrive.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
  // The Transfer lives on the heap, so this pointer stays valid when the unique_ptr moves into the
  // map.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
  if (!options_.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options_.caFile.c_str());
  t->easy = easy;
  curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
  transfers_[id] = std::move(t);
  return id;
}

void CurlDownloader::Pump() {
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    for (auto& [id, t] : transfers_) {
      if (t->easy != msg->easy_handle) continue;
      long status = 0;
      curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
      // Read before the handle is removed below, because msg does not outlive that call.
      const CURLcode code = msg->data.result;
      // Comes before the general error case, or an oversized body would be reported as a plain
      // write error.
      if (t->tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        t->result = Failed("the picture is larger than allowed");
      else if (code != CURLE_OK)
        t->result = Failed(curl_easy_strerror(code));
      else if (status != 200)
        t->result = Failed("the server answered " + std::to_string(status));
      else
        t->result = engine::DownloadResult{engine::DownloadStatus::Done, std::move(t->body), {}};
      curl_multi_remove_handle(multi, t->easy);
      curl_easy_cleanup(t->easy);
      t->easy = nullptr;
      break;
    }
  }
}

engine::DownloadResult CurlDownloader::Poll(int id) {
  const auto it = transfers_.find(id);
  if (it == transfers_.end()) return Failed("no such download");
  if (it->second->result.status == engine::DownloadStatus::Pending) Pump();
  if (it->second->result.status == engine::DownloadStatus::Pending) return {};
  // The entry goes with its result, so a second Poll for the same id answers "no such download".
  engine::DownloadResult result = std::move(it->second->result);
  transfers_.erase(it);
  return result;
}

void CurlDownloader::Cancel(int id) {
  const auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  if (it->second->easy) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
    curl_easy_cleanup(it->second->easy);
  }
  transfers_.erase(it);
}

}  // namespace backends
