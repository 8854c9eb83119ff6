// The kill test: plays a long walkthrough in the headless player on a save file, kills the player
// with SIGKILL at a random moment, and checks what a relaunch finds: the file passes SQLite's
// integrity check, it holds exactly the store of the last flush the player had finished or of
// the one it had begun (never a mix of two), and the player starts on it without a word of
// damage. Run by ctest with a short count; by hand with as many kills as wanted:
//
//   escape-kill-test --player build/escape-headless --content tests/fixtures/items
//                    --work /tmp/kill --kills 1000 [--seed N] [--rounds N]
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/robustness/FilePlay.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Settings {
  fs::path player;
  fs::path content;
  fs::path work;
  int kills = 20;
  std::uint64_t seed = 1;
  int rounds = 400;
};

std::optional<Settings> ParseArguments(int argc, char** argv) {
  Settings settings;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const std::string value = argv[i + 1];
    if (name == "--player") {
      settings.player = value;
    } else if (name == "--content") {
      settings.content = value;
    } else if (name == "--work") {
      settings.work = value;
    } else if (name == "--kills") {
      settings.kills = std::stoi(value);
    } else if (name == "--seed") {
      settings.seed = std::stoull(value);
    } else if (name == "--rounds") {
      settings.rounds = std::stoi(value);
    } else {
      return std::nullopt;
    }
  }
  if (argc % 2 == 0 || settings.player.empty() || settings.content.empty() ||
      settings.work.empty() || settings.kills < 0 || settings.rounds < 1) {
    return std::nullopt;
  }
  return settings;
}

// A new game on the item fixture, three pickups, then the cells selected, zoomed and closed again
// and again: nearly every step is a flush.
std::string Walkthrough(int rounds) {
  std::string script =
      "wait 4\n"
      "tap UICanvas/TitleUI/TitleButtons/StartButton\n"
      "wait 2.1\n"
      "expect screen 100\n"
      "tap //GetLeaf\ntap //CloseButton\nwait 0.3\n"
      "tap //Delayed\ntap //CloseButton\nwait 0.3\n"
      "tap //EventEnabled\ntap //CloseButton\nwait 0.3\n"
      "expect cell 3 29\n";
  for (int round = 0; round < rounds; ++round) {
    const std::string cell = std::to_string(1 + round % 3);
    script +=
        "tap cell " + cell + "\ntap cell " + cell + "\nwait 0.1\ntap //CloseButton\nwait 0.3\n";
  }
  return script + "expect cell 3 29\n";
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Starts the player; its standard output and error go to files in the work folder.
pid_t Spawn(const Settings& settings, const std::vector<std::string>& arguments) {
  std::vector<std::string> all = {settings.player.string(), "--content", settings.content.string()};
  all.insert(all.end(), arguments.begin(), arguments.end());
  const std::string out = (settings.work / "player.out").string();
  const std::string err = (settings.work / "player.err").string();
  const pid_t pid = fork();
  if (pid == 0) {
    if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) {
      _exit(126);
    }
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

// The exit code, or -signal when the process was killed.
int ExitCode(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return ExitCode(status);
}

// Kills the player once `delay` has passed, unless it ends first: a walkthrough that is over has
// nothing left to kill, so the rest of the delay is not waited out. It is checked every
// millisecond, so a kill lands at most that much after its moment.
int KillAfter(pid_t pid, std::chrono::microseconds delay) {
  const auto deadline = Clock::now() + delay;
  while (Clock::now() < deadline) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return ExitCode(status);
    std::this_thread::sleep_for(
        std::min<Clock::duration>(deadline - Clock::now(), std::chrono::milliseconds(1)));
  }
  ::kill(pid, SIGKILL);
  return Wait(pid);
}

// The states the file may hold after the kill, read from the flush log: the last one a flush
// (or the open) finished with, and the one of a flush that had begun but not come back.
struct Allowed {
  std::string saved;
  std::optional<std::string> begun;
};

Allowed ReadFlushLog(const fs::path& log) {
  std::istringstream lines(ReadAll(log));
  Allowed allowed;
  std::optional<std::string> record;  // the state of the record being read
  std::string recordName;
  std::string state;
  std::string pending;  // the state of a complete flush record not yet saved
  bool hasPending = false;
  for (std::string line; std::getline(lines, line);) {
    if (record) {
      if (line == "end " + recordName) {
        if (recordName == "opened") {
          allowed.saved = *record;
        } else {
          pending = *record;
          hasPending = true;
        }
        record.reset();
      } else {
        *record += line + "\n";
      }
      continue;
    }
    if (line == "opened" || line.rfind("flush ", 0) == 0) {
      recordName = line == "opened" ? "opened" : line.substr(6);
      record = "";
    } else if (line.rfind("saved ", 0) == 0 && hasPending) {
      allowed.saved = pending;
      hasPending = false;
    } else if (line.rfind("failed ", 0) == 0) {
      hasPending = false;
    }
  }
  if (hasPending) allowed.begun = pending;
  return allowed;
}

// Opened for writing, as the relaunch would: a log the killed process left needs its index
// rebuilt before the file can be read.
std::string IntegrityCheck(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    } else {
      result = sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return result;
}

void RemoveStore(const fs::path& file) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(file.string() + suffix);
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = ParseArguments(argc, argv);
  if (!parsed) {
    std::cerr << "usage: escape-kill-test --player FILE --content DIR --work DIR [--kills N] "
                 "[--seed N] [--rounds N]\n";
    return 2;
  }
  const Settings& settings = *parsed;
  fs::create_directories(settings.work);
  const fs::path script = settings.work / "walk.play";
  const fs::path relaunch = settings.work / "relaunch.play";
  const fs::path store = settings.work / "save.db";
  const fs::path log = settings.work / "flushes.log";
  std::ofstream(script) << Walkthrough(settings.rounds);
  std::ofstream(relaunch) << "wait 4\n";
  const std::vector<std::string> play = {"--store", store.string(), "--flush-log", log.string(),
                                         script.string()};

  // One whole run first: the walkthrough must pass, and its length sets when kills may land.
  RemoveStore(store);
  fs::remove(log);
  const auto start = Clock::now();
  if (const int code = Wait(Spawn(settings, play)); code != 0) {
    std::cerr << "the walkthrough does not pass (exit " << code << "):\n"
              << ReadAll(settings.work / "player.err");
    return 1;
  }
  const auto length = Clock::now() - start;
  const auto lengthUs = std::chrono::duration_cast<std::chrono::microseconds>(length).count();

  std::mt19937_64 random(settings.seed);
  int landed = 0, finished = 0, begunKept = 0, failures = 0;
  long flushes = 0;
  for (int kill = 1; kill <= settings.kills; ++kill) {
    RemoveStore(store);
    fs::remove(log);
    const auto delay = std::chrono::microseconds(random() % static_cast<std::uint64_t>(lengthUs));
    const int code = KillAfter(Spawn(settings, play), delay);
    if (code == -SIGKILL) {
      ++landed;
    } else {
      ++finished;
    }

    const auto fail = [&](const std::string& what) {
      ++failures;
      std::cerr << "kill " << kill << " after " << delay.count() << " us: " << what << '\n';
    };
    const Allowed allowed = ReadFlushLog(log);
    for (std::istringstream lines(ReadAll(log)); lines;) {
      std::string line;
      std::getline(lines, line);
      flushes += line.rfind("saved ", 0) == 0;
    }
    if (!fs::exists(store)) {
      // Killed before the store was made: nothing may have been saved yet.
      if (!allowed.saved.empty()) fail("the store is gone, but the log saved something");
      continue;
    }
    if (const std::string check = IntegrityCheck(store); check != "ok") {
      fail("integrity check: " + check);
      continue;
    }
    const std::string found = robustness::FileText(store);
    if (found == allowed.saved) {
    } else if (allowed.begun && found == *allowed.begun) {
      ++begunKept;
    } else {
      fail("the file holds\n" + found + "but the last saved state is\n" + allowed.saved);
    }
    const int relaunched = Wait(Spawn(settings, {"--store", store.string(), relaunch.string()}));
    // Whatever else the player logs (a sound the fixture lacks), it must find nothing wrong
    // with the store: no file set aside, no value left out, no progress lost.
    const std::string said = ReadAll(settings.work / "player.err");
    const bool storeNotice =
        said.find("store ") != std::string::npos || said.find("progress") != std::string::npos;
    if (relaunched != 0 || storeNotice) {
      fail("the relaunch ended with " + std::to_string(relaunched) + ": " + said);
    }
  }
  std::cout << "kills tried " << settings.kills << ", landed " << landed
            << ", walkthrough finished first " << finished << ", flushes saved " << flushes
            << ", kills inside a flush that then held " << begunKept << ", failures " << failures
            << " (one walkthrough: " << lengthUs / 1000 << " ms)\n";
  return failures == 0 ? 0 : 1;
}
