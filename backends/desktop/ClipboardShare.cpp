/*
 * Copies a message by piping it into one clipboard program after another until one accepts it.
 * RunWithInput spawns the program, writes the text, closes the pipe and waits for the exit, so
 * Share blocks until the program it is trying has ended.
 */
#include "backends/desktop/ClipboardShare.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

extern char** environ;

namespace backends {
namespace {

// Runs the program with the text on its standard input; true when it took all of it and ended
// well.
bool RunWithInput(const std::vector<std::string>& command, const std::string& text) {
  if (command.empty()) return false;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
  // The child must not hold the write end, or it would never see the end of its own input.
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  // posix_spawnp takes mutable char pointers, so argv points into this copy, which has to outlive
  // the call.
  std::vector<std::string> args = command;
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[0]);
  if (spawned != 0) {
    close(pipeFds[1]);
    return false;
  }
  // A program that ends early must not kill the game with SIGPIPE.
  struct sigaction ignore {};
  struct sigaction before {};
  ignore.sa_handler = SIG_IGN;
  // Set after the spawn, since a child would inherit an ignored signal.
  sigaction(SIGPIPE, &ignore, &before);
  bool written = true;
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = write(pipeFds[1], text.data() + done, text.size() - done);
    if (n <= 0) {
      written = false;
      break;
    }
    // A pipe may take only part of the text, so the loop goes on from there.
    done += static_cast<std::size_t>(n);
  }
  // Signals the end of input; waiting before this could hang on a program that reads until then.
  close(pipeFds[1]);
  sigaction(SIGPIPE, &before, nullptr);
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return written && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

engine::ShareOutcome ClipboardShare::Share(const std::string& text, std::string_view) {
  for (const auto& command : programs_)
    if (RunWithInput(command, text))
      return engine::ShareOutcome{true, "The message was copied to the clipboard."};
  return engine::ShareOutcome{false, "The message could not be copied: no clipboard program ran."};
}

}  // namespace backends
