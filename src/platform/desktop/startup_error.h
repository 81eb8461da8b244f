#pragma once

#include <filesystem>
#include <stdexcept>

namespace pallidora {

// Why the game cannot run on this machine right now, in words meant for the player.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The folder of the save, or a file in it, may not be written. Nothing in it has been touched.
class StorageNotWritable : public StartupError {
 public:
  explicit StorageNotWritable(std::filesystem::path folder)
      : StartupError("Cannot write in " + folder.string() + ", where the save is kept"), folder(std::move(folder)) {}

  std::filesystem::path folder;
};

}  // namespace pallidora
