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

namespace {

bool MeansNotWritable(int error) { return error == EACCES || error == EPERM || error == EROFS; }

}  // namespace

StorageLock::StorageLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error && MeansNotWritable(error.value())) throw StorageNotWritable(folder);
  // Close-on-exec, or a browser that the game opened would hold the lock after it.
  descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    throw StartupError(
        fmt::format("Cannot use {} for the save: {}", folder.string(), error ? error.message() : std::strerror(errno)));
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      close(descriptor);
      throw StartupError(
          fmt::format("Pallidora is already running with the save in {}. Close it first.", folder.string()));
    }
    // Some network file systems have no locks, which is no reason to keep the player out.
    LogWarning("Cannot lock {}: {}", folder.string(), std::strerror(errno));
  }
  // Found now, before anything in it is opened, rather than at the first save, which would be lost.
  if (access(folder.c_str(), W_OK) != 0 && MeansNotWritable(errno)) {
    close(descriptor);
    throw StorageNotWritable(folder);
  }
}

StorageLock::~StorageLock() { close(descriptor); }

}  // namespace pallidora
