/*
 * Starts an opener program for each accepted address and keeps its pid in running_ until the
 * process has been collected.
 */
#include "backends/desktop/SystemOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

extern char** environ;

namespace backends {

SystemOpener::~SystemOpener() {
  Reap();
}

bool SystemOpener::Open(std::string_view address) {
  // Each Open also clears away earlier openers, so that finished ones do not pile up as zombies.
  Reap();
  if (!engine::IsHttpsAddress(address)) return false;
  std::string program = program_;
  std::string argument(address);
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  running_.push_back(pid);
  return true;
}

void SystemOpener::Reap() {
  running_.erase(std::remove_if(running_.begin(), running_.end(),
                                [](pid_t pid) {
                                  int status = 0;
                                  // With WNOHANG, 0 means still running; a pid or an error drops
                                  // the entry.
                                  return waitpid(pid, &status, WNOHANG) != 0;
                                }),
                 running_.end());
}

void SystemOpener::WaitAll() {
  for (pid_t pid : running_) {
    int status = 0;
    waitpid(pid, &status, 0);
  }
  running_.clear();
}

}  // namespace backends
