#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/store/ForwardingStore.h"

namespace headless {

// Writes down, in a file beside the run, what each flush of the store writes: the whole store as
// "print store" shows it before the flush ("flush N" ... "end N"), then "saved N" once the flush
// has come back, or "failed N". The first record ("opened" ... "end opened") is the store as it
// was opened. Each record goes out in a single write as it happens, so that after the process is
// killed the log tells exactly which states the file may hold: the last saved one, or the one of
// a flush that had begun.
class FlushLog : public engine::ForwardingStore {
 public:
  // Appends to `file`, creating it when missing. Throws std::runtime_error when it cannot.
  FlushLog(engine::KeyValueStore& inner, const std::filesystem::path& file);
  ~FlushLog() override;
  FlushLog(const FlushLog&) = delete;
  FlushLog& operator=(const FlushLog&) = delete;

  void Flush() override;

 private:
  std::string Snapshot() const;
  void Append(const std::string& text);

  int fd_ = -1;
  std::uint64_t count_ = 0;
  // The store as the last record showed it; a flush that changes nothing is not written down.
  std::string last_;
};

}  // namespace headless
