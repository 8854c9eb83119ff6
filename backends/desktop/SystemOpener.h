#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "engine/services/Platform.h"

namespace backends {

// Opens https addresses with the system's opener program ("xdg-open" unless told otherwise),
// started with posix_spawnp and the address as its one argument: no shell ever reads the
// address, so nothing in it can become a command or an option. Anything IsHttpsAddress refuses
// is never started. Finished openers are reaped without waiting.
class SystemOpener : public engine::Browser {
 public:
  explicit SystemOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  ~SystemOpener() override;
  SystemOpener(const SystemOpener&) = delete;
  SystemOpener& operator=(const SystemOpener&) = delete;

  bool Open(std::string_view address) override;

  // Waits for every opener started so far; for tests and for leaving the game.
  void WaitAll();

 private:
  void Reap();

  std::string program_;
  std::vector<pid_t> running_;
};

}  // namespace backends
