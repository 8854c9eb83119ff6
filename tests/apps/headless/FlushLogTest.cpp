/*
 * Stacks a FlushLog on a store that can fail on command, with a MemoryStore underneath, and
 * compares the whole log file with the expected text. Flushes travel down the stack, and a failure
 * comes back up through the log as an exception.
 */
#include "apps/headless/FlushLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/store/MemoryStore.h"
#include "tests/engine/store/ScratchDirectory.h"

namespace headless {
namespace {

// A store whose flushes fail while `full` is set, as on a full disk.
class FillingStore : public engine::ForwardingStore {
 public:
  using ForwardingStore::ForwardingStore;
  void Flush() override {
    if (full) throw std::runtime_error("disk full");
    ForwardingStore::Flush();
  }
  bool full = false;
};

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(FlushLog, WritesEachChangingFlushBeforeAndAfterAndAFailureAsFailed) {
  engine::testing_support::ScratchDirectory scratch;
  const auto file = scratch / "flushes.log";
  engine::MemoryStore memory;
  // Set before the log is opened, so this value already stands in the opened block.
  memory.SetInt("Count", 1);
  FillingStore inner(memory);
  {
    FlushLog log(inner, file);
    log.SetString("EventInfo", "01");
    log.Flush();
    log.Flush();  // nothing changed: not written down
    inner.full = true;
    log.SetInt("Count", 2);
    EXPECT_THROW(log.Flush(), std::runtime_error);
    inner.full = false;
    // The failed attempt used up number 2, so this retry is flush 3, and it is written although
    // nothing was set since.
    log.Flush();
  }
  EXPECT_EQ(ReadAll(file),
            "opened\nCount = 1\nend opened\n"
            "flush 1\nCount = 1\nEventInfo = 01\nend 1\nsaved 1\n"
            "flush 2\nCount = 2\nEventInfo = 01\nend 2\nfailed 2\n"
            "flush 3\nCount = 2\nEventInfo = 01\nend 3\nsaved 3\n");
}

}  // namespace
}  // namespace headless
