/*
 * Measures the milliseconds from starting the game to its first frame, by listening on a pipe for
 * the line that the game logs to stderr, and then stops the game.
 */
#include "launch.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>

#include "platform/desktop/large_pages.h"

namespace pallidora {

double MeasureFirstFrame(const std::filesystem::path& dataHome) {
  std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("pallidora");
  // The child gets this process's environment, so the variables are set before the spawn; they
  // stay changed here afterwards.
  setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
  // The game starts as a player's does, and pays for its own restart into large pages.
  if (const auto before = TunablesBeforeLargePages(std::getenv("GLIBC_TUNABLES"))) {
    setenv("GLIBC_TUNABLES", before->c_str(), 1);
  } else {
    unsetenv("GLIBC_TUNABLES");
  }
  int log[2];
  if (pipe(log) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, log[1], STDERR_FILENO);

  const auto start = std::chrono::steady_clock::now();
  pid_t game = 0;
  char* arguments[] = {program.data(), nullptr};
  const int failure = posix_spawn(&game, program.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  // With this end left open, `read` would never report the end of the log if the game quit early.
  close(log[1]);
  if (failure) throw std::runtime_error("cannot start " + program);

  std::string heard;
  char buffer[4096];
  // The whole log is searched, since a read may split the message. The wording must match what the
  // game logs.
  while (heard.find("First frame shown") == heard.npos) {
    const ssize_t count = read(log[0], buffer, sizeof buffer);
    if (count <= 0) throw std::runtime_error("the game ended before its first frame:\n" + heard);
    heard.append(buffer, count);
  }
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;

  // Drains the log until the game closes it, so that a full pipe cannot block its exit, and then
  // reaps the process.
  kill(game, SIGTERM);
  while (read(log[0], buffer, sizeof buffer) > 0) continue;
  waitpid(game, nullptr, 0);
  close(log[0]);
  return taken.count();
}

}  // namespace pallidora
