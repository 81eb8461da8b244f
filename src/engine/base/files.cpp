/*
 * Locates the project's folders and moves whole files between disk and memory. ReadFile reports
 * failure as an empty optional, and ReadAsset turns that into an exception. Writing goes to a
 * draft, which is forced to disk and only then renamed over the target, so a failed write leaves
 * the old file as it was.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/base/data_error.h"
#include "engine/base/log.h"

namespace pallidora {
namespace {

bool WriteDurably(const std::filesystem::path& path, std::string_view contents) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return false;
  // write may take only part of the bytes or be interrupted by a signal (EINTR); either way the
  // loop goes on with what is left. Another error leaves contents non-empty, which marks the file
  // as incomplete below.
  while (!contents.empty()) {
    const ssize_t written = write(file, contents.data(), contents.size());
    if (written < 0 && errno != EINTR) break;
    if (written > 0) contents.remove_prefix(written);
  }
  const bool complete = contents.empty() && fsync(file) == 0;
  // close stands first so that the descriptor is released even when the write failed.
  return close(file) == 0 && complete;
}

}  // namespace

std::filesystem::path ProjectFolder() { return PALLIDORA_SOURCE_DIR; }

std::filesystem::path AssetFolder() { return ProjectFolder() / "assets"; }

std::filesystem::path BakedFolder() { return PALLIDORA_BINARY_DIR "/baked"; }

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string contents(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(contents.data(), std::ssize(contents))) return std::nullopt;
  return contents;
}

std::string ReadAsset(const std::filesystem::path& path) {
  std::optional<std::string> contents = ReadFile(path);
  if (!contents) throw DataError("{}: cannot read the file", path.string());
  return std::move(*contents);
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents) {
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  // rename cannot cross file systems, so the draft lies in the target's own folder.
  const std::filesystem::path draft = path.string() + ".part";
  if (WriteDurably(draft, contents) && rename(draft.c_str(), path.c_str()) == 0) return true;
  LogWarning("Cannot write {}: {}", path.string(), std::strerror(errno));
  unlink(draft.c_str());
  return false;
}

}  // namespace pallidora
