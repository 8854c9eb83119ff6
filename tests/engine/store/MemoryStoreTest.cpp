/*
 * Checks that a memory store counts each flush, even with nothing new to write, and keeps its
 * values.
 */
#include "engine/store/MemoryStore.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MemoryStore, CountsFlushesWithoutTouchingValues) {
  MemoryStore store;
  EXPECT_EQ(store.FlushCount(), 0);
  store.SetInt("level", 3);
  store.Flush();
  store.Flush();
  EXPECT_EQ(store.FlushCount(), 2);
  EXPECT_EQ(store.GetInt("level"), 3);
}

}  // namespace
}  // namespace engine
