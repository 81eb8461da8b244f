#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace pallidora::bake {

struct BakeReport {
  // How many sheets were not in the cache.
  int madeSheets = 0;
  // One "file:line: message" for each faulty source. The sound ones are baked all the same.
  std::set<std::string> errors;
};

// Turns the art folder into the sprite index and its pixel files, rasterising only what the cache lacks.
BakeReport BakeArt(const std::filesystem::path& artFolder, const std::filesystem::path& outputFolder,
                   const std::filesystem::path& cacheFolder);

}  // namespace pallidora::bake
