/*
 * Checks that a wrapper around a store survives a flush that throws: it reports the failure
 * through a callback, keeps the value readable and succeeds on a later flush.
 */
#include "engine/store/GuardedStore.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/store/MemoryStore.h"

namespace {

// A store whose flush fails while the disk is "full".
class FlakyStore : public engine::ForwardingStore {
 public:
  // The base is built before `memory`, so it may bind the reference here but not use the store
  // yet.
  FlakyStore() : engine::ForwardingStore(memory) {}
  bool full = false;
  engine::MemoryStore memory;
  void Flush() override {
    if (full) throw std::runtime_error("disk full");
    memory.Flush();
  }
};

TEST(GuardedStore, AFailedFlushIsReportedOnceAndRetriedUntilItWorks) {
  FlakyStore inner;
  std::vector<std::string> reports;
  engine::GuardedStore store(inner, [&](const std::string& r) { reports.push_back(r); });
  store.SetInt("SaveGameOn", 1);
  inner.full = true;
  store.Flush();
  store.Flush();
  EXPECT_TRUE(store.unsaved());
  EXPECT_EQ(store.GetInt("SaveGameOn", 0), 1);  // the value is still there to be written
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("disk full"), std::string::npos);
  inner.full = false;
  store.Flush();
  EXPECT_FALSE(store.unsaved());
  // The two failed flushes threw before reaching the memory store.
  EXPECT_EQ(inner.memory.FlushCount(), 1);
  // The flush that works again adds a second report.
  EXPECT_EQ(reports.size(), 2u);
}

}  // namespace
