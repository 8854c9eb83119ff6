/*
 * Checks the downloader against real sockets on the loopback address. A shared fixture makes a
 * self-signed certificate, starts openssl's test server as a child process and stops it after the
 * last test. Downloads are started, then polled until they leave the pending state, as a caller
 * would do from its frame loop. The timeout test needs no server: a listening socket that never
 * answers is enough.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "backends/curl/CurlDownloader.h"

// Passed to posix_spawnp, so that the child programs inherit this process's environment.
extern char** environ;

namespace backends {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs a program to its end; its exit status.
int RunToEnd(std::vector<std::string> args, const fs::path& dir) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  // The argument list of a spawned program must end in a null pointer.
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child starts in dir, so relative names such as key.pem refer to files there; the test's
  // own working directory is untouched.
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns an error number instead of setting errno. On failure there is no child to
  // wait for.
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  // An exit status exists only if the program ended by itself; after a signal the result is -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A listening socket on 127.0.0.1 at a port the system picks.
int Listen(int& port) {
  // The zeroed address leaves the port at 0, which makes the system choose a free one; getsockname
  // then tells which. The socket belongs to the caller, who has to close it.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  listen(fd, 4);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}

// Tells whether something listens on the port by connecting once and closing again, without
// sending any data.
bool Accepts(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  close(fd);
  return ok;
}

// An HTTPS server on 127.0.0.1 (openssl's test server serving files of a scratch folder) with
// a certificate made for the run, and the banner picture to serve.
class HttpsServer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test processes running at the same time out of each other's folders;
    // whatever an earlier process with the same id left is removed first.
    dir_ = fs::temp_directory_path() / ("escape-https-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::copy_file(fs::path(ESCAPE_TEST_FIXTURES) / "pictures/banner.png", dir_ / "banner.png");
    // The certificate names the IP address as subjectAltName because the tests address the server
    // by IP. -nodes leaves the key without a passphrase, so the server can start unattended.
    ASSERT_EQ(RunToEnd({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout",
                        "key.pem", "-out", "cert.pem", "-days", "1", "-subj", "/CN=127.0.0.1",
                        "-addext", "subjectAltName=IP:127.0.0.1"},
                       dir_),
              0);
    // Finds a free port by listening on it briefly. It has to be closed again before the server
    // can bind it.
    const int probe = Listen(port_);
    close(probe);
    std::vector<std::string> args{
        "openssl", "s_server", "-quiet", "-accept", "127.0.0.1:" + std::to_string(port_),
        "-cert",   "cert.pem", "-key",   "key.pem", "-WWW"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir_.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Unlike RunToEnd this does not wait: the server keeps running, and its process id is kept for
    // the teardown.
    ASSERT_EQ(posix_spawnp(&server_, "openssl", &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The server needs a moment before it listens. 500 tries 10 ms apart give it about 5 seconds.
    for (int i = 0; i < 500 && !Accepts(port_); ++i) std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(Accepts(port_)) << "the test server did not start";
  }
  static void TearDownTestSuite() {
    // server_ stays 0 if setup ended before the spawn, and kill with 0 would signal this process's
    // whole group.
    if (server_ > 0) {
      kill(server_, SIGTERM);
      int status = 0;
      // Waits until the server is gone, so that its folder is not deleted under it and no zombie
      // remains.
      waitpid(server_, &status, 0);
    }
    fs::remove_all(dir_);
  }

  static std::string Url(const std::string& file) {
    return "https://127.0.0.1:" + std::to_string(port_) + "/" + file;
  }
  // The server's certificate is self-signed, so the same file serves as the authority to trust.
  static CurlDownloader::Options Trusting() {
    return CurlDownloader::Options{5000ms, (dir_ / "cert.pem").string()};
  }
  // Polls as the game does, once a frame, until the download ends (or 10 s of real time).
  static engine::DownloadResult Finish(CurlDownloader& d, int id) {
    for (int i = 0; i < 1000; ++i) {
      engine::DownloadResult r = d.Poll(id);
      // Done and Failed both end the polling; the caller tells them apart by the status.
      if (r.status != engine::DownloadStatus::Pending) return r;
      std::this_thread::sleep_for(10ms);
    }
    return {};
  }

  static inline fs::path dir_;
  static inline int port_ = 0;
  static inline pid_t server_ = 0;
};

TEST_F(HttpsServer, DownloadsThePictureWithoutBlocking) {
  CurlDownloader d(Trusting());
  const int id = d.Start(Url("banner.png"), 1024 * 1024);
  EXPECT_EQ(d.Poll(id).status, engine::DownloadStatus::Pending) << "the first poll cannot be done";
  const engine::DownloadResult r = Finish(d, id);
  ASSERT_EQ(r.status, engine::DownloadStatus::Done) << r.error;
  // Read in binary and compared byte for byte with the file the server was given.
  std::ifstream in(dir_ / "banner.png", std::ios::binary);
  const std::vector<std::uint8_t> file(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(r.bytes, file);
  EXPECT_EQ(d.Poll(id).status, engine::DownloadStatus::Failed)
      << "a finished download is forgotten";
}

TEST_F(HttpsServer, RefusesWhatIsNotASmallPictureFromATrustedHttpsServer) {
  // Each row spoils one condition and keeps the others valid, so the failure can be put down to
  // it: a limit of 100 bytes, a plain http address, or a downloader that was not given the
  // certificate.
  const struct {
    const char* what;
    std::string address;
    std::size_t maxBytes;
    bool trusted;
  } cases[] = {
      {"larger than the limit", Url("banner.png"), 100, true},
      {"not https", "http://127.0.0.1:" + std::to_string(port_) + "/banner.png", 1 << 20, true},
      {"certificate not trusted", Url("banner.png"), 1 << 20, false},
  };
  for (const auto& c : cases) {
    CurlDownloader d(c.trusted ? Trusting() : CurlDownloader::Options{});
    const engine::DownloadResult r = Finish(d, d.Start(c.address, c.maxBytes));
    EXPECT_EQ(r.status, engine::DownloadStatus::Failed) << c.what;
    // A failed download hands out no partial data, even when the limit was hit on the way.
    EXPECT_TRUE(r.bytes.empty()) << c.what;
    EXPECT_NE(r.error, "") << c.what;
  }
}

TEST(CurlDownloader, AServerThatNeverAnswersFailsAtTheTimeout) {
  int port = 0;
  const int silent = Listen(port);  // takes the connection, never speaks
  // A short timeout keeps the test quick. The connection itself succeeds, since the system
  // completes it for a listening socket, so the wait is for an answer.
  CurlDownloader d(CurlDownloader::Options{200ms, {}});
  const auto start = std::chrono::steady_clock::now();
  const int id = d.Start("https://127.0.0.1:" + std::to_string(port) + "/banner.png", 1 << 20);
  engine::DownloadResult r;
  // The 10 second bound ends the loop even if the timeout never fires; the status is then still
  // pending and the check below fails.
  while ((r = d.Poll(id)).status == engine::DownloadStatus::Pending &&
         std::chrono::steady_clock::now() - start < 10s)
    std::this_thread::sleep_for(10ms);
  close(silent);
  EXPECT_EQ(r.status, engine::DownloadStatus::Failed);
  // A cancelled download is gone at once.
  const int cancelled = d.Start("https://127.0.0.1:" + std::to_string(port) + "/x", 10);
  d.Cancel(cancelled);
  // An id that was cancelled reports Failed rather than staying pending, so a caller still polling
  // it comes to an end.
  EXPECT_EQ(d.Poll(cancelled).status, engine::DownloadStatus::Failed);
}

}  // namespace
}  // namespace backends
