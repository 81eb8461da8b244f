#include "platform/desktop/storage_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/log.h"
#include "platform/desktop/startup_error.h"

namespace pallidora {

StorageLock::StorageLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Close-on-exec, or a browser that the game opened would hold the lock after it.
  descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    throw StartupError(
        fmt::format("Cannot use {} for the save: {}", folder.string(), error ? error.message() : std::strerror(errno)));
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
  if (errno == EWOULDBLOCK) {
    close(descriptor);
    throw StartupError(
        fmt::format("Pallidora is already running with the save in {}. Close it first.", folder.string()));
  }
  // Some network file systems have no locks, which is no reason to keep the player out.
  LogWarning("Cannot lock {}: {}", folder.string(), std::strerror(errno));
}

StorageLock::~StorageLock() { close(descriptor); }

}  // namespace pallidora
