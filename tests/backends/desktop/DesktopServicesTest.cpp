/*
 * Checks the desktop helpers by letting them start real processes: shell scripts in a scratch
 * folder take the place of the opener and clipboard programs. Each script leaves its arguments or
 * input in a file beside itself, and the tests compare that file with what was passed in. The page
 * review test starts no process and looks at the addresses a recording browser collected.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "backends/desktop/ClipboardShare.h"
#include "backends/desktop/PageReview.h"
#include "backends/desktop/SystemOpener.h"
#include "engine/services/RecordingPlatform.h"

namespace backends {
namespace {

namespace fs = std::filesystem;

// A scratch folder with small shell scripts that stand in for the system's programs and write
// down how they were started.
class FakePrograms : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("escape-desktop-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier run with the same process id would let old output pass for new.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Script(const std::string& name, const std::string& body) {
    const fs::path path = dir_ / name;
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    // The temporary stream closes at the end of its statement, so the script is complete before it
    // is made executable.
    fs::permissions(path, fs::perms::owner_all);
    return path.string();
  }
  std::string Read(const std::string& name) {
    // A file that was never written reads as an empty string.
    std::ifstream in(dir_ / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path dir_;
};

TEST_F(FakePrograms, OpenerGetsTheAddressAsItsOneArgumentAndNoShellReadsIt) {
  // Changing to the script's own folder puts args, and anything a stray touch would create, where
  // the test looks.
  const std::string opener =
      Script("opener",
             "cd \"$(dirname \"$0\")\"; echo \"$#\" >> args; for a; do echo \"$a\" >> args; done");
  SystemOpener open(opener);
  // Shell syntax inside an https address stays text.
  const std::string tricky = "https://studio.example/a;touch${IFS}pwned&&$(touch${IFS}pwned2)|x";
  EXPECT_TRUE(open.Open(tricky));
  for (const char* refused :
       {"http://studio.example", "--help", "file:///etc/passwd", "https://studio.example/a b"})
    EXPECT_FALSE(open.Open(refused)) << refused;
  // The script writes args while it runs, so reading must wait for its end.
  open.WaitAll();
  // The script appends, so a refused address that still started it would add lines here.
  EXPECT_EQ(Read("args"), "1\n" + tricky + "\n");
  EXPECT_FALSE(fs::exists(dir_ / "pwned"));
  EXPECT_FALSE(fs::exists(dir_ / "pwned2"));
  EXPECT_FALSE(SystemOpener((dir_ / "missing").string()).Open("https://studio.example"));
}

TEST_F(FakePrograms, ShareCopiesTheTextThroughTheFirstClipboardProgramThatWorks) {
  const std::string failing = Script("failing", "cat > /dev/null; exit 1");
  const std::string copying = Script("copying", "cat > \"$(dirname \"$0\")/clipboard\"");
  const std::string text = "Title iOS[https://a.example] \"quoted\" $(not run)\n#tag";
  // The first program does not exist, the second reads everything but exits with 1, so the text
  // must be sent afresh to the third.
  ClipboardShare share({{(dir_ / "none").string()}, {failing}, {copying, "-x"}});
  const engine::ShareOutcome outcome = share.Share(text, "Share/shareImage");
  EXPECT_TRUE(outcome.shared);
  EXPECT_EQ(outcome.notice, "The message was copied to the clipboard.");
  EXPECT_EQ(Read("clipboard"), text);

  const engine::ShareOutcome none = ClipboardShare({{failing}}).Share(text, "");
  EXPECT_FALSE(none.shared);
  EXPECT_NE(none.notice, "");
}

TEST(PageReview, OpensTheGamesPage) {
  engine::RecordingBrowser browser;
  PageReview review(browser);
  review.RequestReview("https://apps.studio.example/game");
  EXPECT_EQ(browser.opened, std::vector<std::string>{"https://apps.studio.example/game"});
}

}  // namespace
}  // namespace backends
