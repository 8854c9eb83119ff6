/*
 * Checks a writer that appends each analytics event to a file as one line of JSON. The tests that
 * touch the disk work in a temporary folder of their own, removed before and after each test.
 */
#include "engine/services/JsonLinesAnalytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class JsonLinesAnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name keeps tests of one run apart; clearing the folder first removes what an
    // earlier run with the same seed left.
    dir = std::filesystem::temp_directory_path() /
          ("analytics-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(JsonLinesAnalyticsTest, AppendsOneLinePerEventAcrossLaunches) {
  // Neither folder exists yet, so the writer has to create both.
  const auto file = dir / "sub" / "analytics.jsonl";
  {
    JsonLinesAnalytics a(file);
    ASSERT_TRUE(a.ok());
    a.Record({"hint_watch", {{"hint_no", 12}}});
  }
  JsonLinesAnalytics b(file);
  b.Record({"hint_watch_hukusu", {{"hint_no", 12}}});
  // The second writer is still open here, so its line must reach the file before it is destroyed.
  EXPECT_EQ(ReadAll(file),
            "{\"event\":\"hint_watch\",\"values\":{\"hint_no\":12}}\n"
            "{\"event\":\"hint_watch_hukusu\",\"values\":{\"hint_no\":12}}\n");
}

TEST_F(JsonLinesAnalyticsTest, EscapesNamesAndKeepsTheOrderOfValues) {
  // Sorted keys would put "a" before "z".
  EXPECT_EQ(JsonLinesAnalytics::Line({"a\"b\n", {{"z", 1}, {"a", -2}}}),
            "{\"event\":\"a\\\"b\\n\",\"values\":{\"z\":1,\"a\":-2}}");
}

TEST_F(JsonLinesAnalyticsTest, AFileThatCannotBeOpenedDropsEventsWithoutFailing) {
  std::filesystem::create_directories(dir);
  JsonLinesAnalytics a(dir);  // a folder is no file
  EXPECT_FALSE(a.ok());
  a.Record({"hint_watch", {{"hint_no", 1}}});
}

}  // namespace
}  // namespace engine
