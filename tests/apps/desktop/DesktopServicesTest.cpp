#include <gtest/gtest.h>

#include "apps/desktop/DesktopServices.h"
#include "backends/curl/CurlDownloader.h"
#include "backends/desktop/ClipboardShare.h"
#include "backends/desktop/PageReview.h"
#include "backends/desktop/SystemOpener.h"
#include "engine/services/RecordingPlatform.h"

namespace desktop {
namespace {

// The window hands the game the desktop's own services, or, offline, ones that keep every
// request inside the program: an address asked for is recorded, nothing is started.
TEST(DesktopServices, OfflineRecordsEveryRequestAndOtherwiseTheDesktopServesThem) {
  const DesktopServices offline(true);
  const engine::Platform recorded = offline.platform();
  EXPECT_TRUE(offline.offline());
  auto* browser = dynamic_cast<engine::RecordingBrowser*>(recorded.browser);
  ASSERT_NE(browser, nullptr);
  EXPECT_NE(dynamic_cast<engine::RecordingDownloader*>(recorded.downloader), nullptr);
  EXPECT_NE(dynamic_cast<engine::RecordingShare*>(recorded.share), nullptr);
  ASSERT_NE(dynamic_cast<engine::RecordingReview*>(recorded.review), nullptr);
  EXPECT_TRUE(recorded.browser->Open("https://example.org/game"));
  recorded.review->RequestReview("https://example.org/page");
  EXPECT_EQ(browser->opened, std::vector<std::string>{"https://example.org/game"});
  EXPECT_EQ(static_cast<engine::RecordingReview*>(recorded.review)->requests,
            std::vector<std::string>{"https://example.org/page"});

  const DesktopServices online(false);
  const engine::Platform real = online.platform();
  EXPECT_FALSE(online.offline());
  EXPECT_NE(dynamic_cast<backends::SystemOpener*>(real.browser), nullptr);
  EXPECT_NE(dynamic_cast<backends::CurlDownloader*>(real.downloader), nullptr);
  EXPECT_NE(dynamic_cast<backends::ClipboardShare*>(real.share), nullptr);
  EXPECT_NE(dynamic_cast<backends::PageReview*>(real.review), nullptr);
  // The opener still refuses what is not https before anything is started.
  EXPECT_FALSE(real.browser->Open("file:///etc/passwd"));
}

}  // namespace
}  // namespace desktop
