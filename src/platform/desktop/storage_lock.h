#pragma once

#include <filesystem>

namespace pallidora {

// Keeps a second copy of the game out of the private storage, where the two would overwrite each other's saves.
// The system lets go of it however the process ends.
class StorageLock {
 public:
  // Creates the folder if need be. Throws StartupError when that fails or the folder is taken.
  explicit StorageLock(const std::filesystem::path& folder);
  StorageLock(const StorageLock&) = delete;
  StorageLock& operator=(const StorageLock&) = delete;
  ~StorageLock();

 private:
  int descriptor = -1;
};

}  // namespace pallidora
