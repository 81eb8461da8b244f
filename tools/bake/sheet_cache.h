#pragma once

#include <filesystem>
#include <string>

#include "bake/sheet.h"

namespace pallidora::bake {

// Replaces a file in one step, so that no reader and no interrupted bake meets half of it.
void ReplaceFile(const std::filesystem::path& file, const std::string& content);

// Baked sheets by the hash of what they were made from, shared by all builds of one user. An instance holds the
// folder's lock: a second bake waits, and then finds the work done.
class SheetCache {
 public:
  explicit SheetCache(std::filesystem::path folder);
  ~SheetCache();
  SheetCache(const SheetCache&) = delete;
  SheetCache& operator=(const SheetCache&) = delete;

  static std::string KeyOf(const std::string& inputs);

  bool Contains(const std::string& key) const;
  void Store(const std::string& key, const Sheet& sheet) const;
  std::string Records(const std::string& key) const;
  std::filesystem::path PixelFile(const std::string& key) const { return folder / key; }

 private:
  std::filesystem::path RecordFile(const std::string& key) const { return folder / (key + ".tsv"); }

  std::filesystem::path folder;
  int lock;
};

}  // namespace pallidora::bake
