/*
 * Checks the tab-separated text that FormatTraceLine makes from a message trace, with and without
 * an argument or a drop reason.
 */
#include <gtest/gtest.h>

#include "apps/headless/TraceLine.h"
#include "engine/scene/World.h"

namespace headless {
namespace {

// A null reason stands for a delivered message, so the flag before it is derived from the reason
// and the two cannot disagree. The time 12.3456 is printed with three decimals as 12.346.
engine::MessageTrace Trace(std::string_view tag, const engine::Arg& arg, const char* dropReason) {
  return engine::MessageTrace{12.3456,   nullptr, tag, "OnMove", arg, dropReason == nullptr,
                              dropReason};
}

TEST(TraceLine, ColumnsFollowTheArgumentAndTheDrop) {
  const engine::Arg none;
  const engine::Arg number(104);
  const engine::Arg text(std::string("left"));
  EXPECT_EQ(FormatTraceLine(Trace("Screen", none, nullptr)), "12.346\tScreen\tOnMove");
  EXPECT_EQ(FormatTraceLine(Trace("Screen", number, nullptr)), "12.346\tScreen\tOnMove\t104");
  EXPECT_EQ(FormatTraceLine(Trace("Screen", text, "no handler")),
            "12.346\tScreen\tOnMove\tleft\tdropped: no handler");
  // Without an argument the fourth column stays, empty, so the reason is always the fifth.
  EXPECT_EQ(FormatTraceLine(Trace("", none, "no such object")),
            "12.346\t-\tOnMove\t\tdropped: no such object");
}

}  // namespace
}  // namespace headless
