#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "bake/sheet.h"

namespace pallidora::bake {

// The making of one sheet.
struct Job {
  std::filesystem::path source;
  // The cache key, a hash of everything that `bake` reads.
  std::string key;
  std::function<void(Sheet&)> bake;
};

// Reads every source in the art folder and lists the sheets that they make. A source that is malformed adds to
// `errors` instead.
std::vector<Job> PlanJobs(const std::filesystem::path& artFolder, std::set<std::string>& errors);

}  // namespace pallidora::bake
