/*
 * Keeps baked sheets on disk as a pixel file and a record file per key, under a lock held for the
 * life of the instance.
 */
#include "bake/sheet_cache.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "bake/xml_source.h"

namespace pallidora::bake {
namespace {

// Raise it with any change to the bake that alters what a source turns into.
constexpr const char* kBakeVersion = "1";
// Hex digits kept of the 64 in a SHA-256 checksum, which makes 96 bits.
constexpr std::size_t kKeyLength = 24;

}  // namespace

void ReplaceFile(const std::filesystem::path& file, const std::string& content) {
  const std::filesystem::path draft = file.string() + ".draft";
  // The flush brings write errors to light before the rename. The draft lies beside its target, as
  // a rename cannot cross file systems.
  if (!(std::ofstream(draft, std::ios::binary) << content << std::flush)) {
    throw std::runtime_error("cannot write " + draft.string());
  }
  std::filesystem::rename(draft, file);
}

SheetCache::SheetCache(std::filesystem::path path) : folder(std::move(path)) {
  std::filesystem::create_directories(folder);
  // The folder itself is opened to carry the lock. flock blocks until another holder closes its
  // descriptor, and O_CLOEXEC keeps programs started from here from holding it on.
  lock = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
  flock(lock, LOCK_EX);
}

SheetCache::~SheetCache() { close(lock); }

std::string SheetCache::KeyOf(const std::string& inputs) {
  const std::string versioned = kBakeVersion + inputs;
  const std::unique_ptr<gchar, decltype(&g_free)> hash(
      g_compute_checksum_for_string(G_CHECKSUM_SHA256, versioned.data(), std::ssize(versioned)), g_free);
  return {hash.get(), kKeyLength};
}

bool SheetCache::Contains(const std::string& key) const {
  return std::filesystem::exists(RecordFile(key)) && std::filesystem::exists(PixelFile(key));
}

void SheetCache::Store(const std::string& key, const Sheet& sheet) const {
  // Pixels go first, so a record never appears before the pixels it points into. If only one file
  // was written, Contains is false.
  ReplaceFile(PixelFile(key), sheet.Pixels());
  ReplaceFile(RecordFile(key), sheet.Records());
}

std::string SheetCache::Records(const std::string& key) const { return ReadFile(RecordFile(key)); }

}  // namespace pallidora::bake
