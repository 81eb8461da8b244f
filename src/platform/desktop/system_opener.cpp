#include "platform/desktop/system_opener.h"

#include <glib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <utility>

#include "engine/base/log.h"

namespace pallidora {

SystemOpener::SystemOpener(std::string program) : program(std::move(program)) {}

void SystemOpener::Open(const std::string& url) {
  // Anything else could be taken for an option or a local file.
  if (!g_uri_peek_scheme(url.c_str())) return LogWarning("\"{}\" is not a URL", url);

  // In a session of its own, the browser survives a Ctrl+C that was meant for the game.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  std::string argument = url;
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int error = posix_spawnp(&child, program.c_str(), nullptr, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);

  if (error != 0) return LogWarning("Cannot start {}: {}", program, std::strerror(error));
  running.push_back(child);
}

bool SystemOpener::CollectFinished() {
  std::erase_if(running, [this](pid_t child) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == 0) return false;
    if (status != 0) LogWarning("{} could not open a link", program);
    return true;
  });
  return !running.empty();
}

}  // namespace pallidora
