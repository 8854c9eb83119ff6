/*
 * Wraps a key-value store and records its full text around each flush that changes something. A
 * flush takes a snapshot, compares it with the last recorded one, writes the new state, lets the
 * inner store flush, and then writes how that ended. The snapshot in last_ ties the calls
 * together: it moves forward only after a successful flush.
 */
#include "apps/headless/FlushLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include "apps/headless/Reports.h"

namespace headless {

FlushLog::FlushLog(engine::KeyValueStore& inner, const std::filesystem::path& file)
    : ForwardingStore(inner) {
  // O_APPEND keeps the records of earlier launches in the same file, and O_CLOEXEC keeps the
  // descriptor out of programs the process might execute.
  fd_ = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    throw std::runtime_error("cannot open the flush log " + file.string() + ": " +
                             std::strerror(errno));
  }
  last_ = Snapshot();
  Append("opened\n" + last_ + "end opened\n");
}

FlushLog::~FlushLog() {
  if (fd_ >= 0) ::close(fd_);
}

std::string FlushLog::Snapshot() const {
  std::ostringstream text;
  WriteStore(inner(), text);
  return std::move(text).str();
}

void FlushLog::Append(const std::string& text) {
  // Unbuffered: what write() has taken survives the process being killed the next moment.
  std::size_t written = 0;
  // write() may take only part of the text, so the loop resumes at the first byte not yet taken. A
  // call interrupted by a signal before taking anything is simply repeated.
  while (written < text.size()) {
    const ssize_t n = ::write(fd_, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      throw std::runtime_error(std::string("cannot write the flush log: ") + std::strerror(errno));
    written += static_cast<std::size_t>(n);
  }
}

void FlushLog::Flush() {
  std::string state = Snapshot();
  // An unchanged store gets no record and uses up no number, but the flush is still passed on.
  if (state == last_) {
    inner().Flush();
    return;
  }
  const std::string number = std::to_string(++count_);
  // The state goes out before the inner flush starts. If the process dies in between, the log
  // shows a begun flush with neither "saved" nor "failed" after it.
  Append("flush " + number + "\n" + state + "end " + number + "\n");
  try {
    inner().Flush();
  } catch (...) {
    Append("failed " + number + "\n");
    throw;
  }
  Append("saved " + number + "\n");
  // Skipped when the inner flush throws, so a retry with the same contents still differs from
  // last_ and is recorded under a new number.
  last_ = std::move(state);
}

}  // namespace headless
