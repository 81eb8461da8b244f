/*
 * Bakes the art in three steps: plan one job per sheet, make the sheets that the cache lacks on
 * several threads, then bring the output folder into line with the cache. A faulty source adds an
 * error to the report and loses its own sheet, while the other jobs go on.
 */
#include "bake/bake.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "bake/jobs.h"
#include "bake/sheet_cache.h"
#include "bake/xml_source.h"
#include "engine/graphics/sprite_format.h"

namespace pallidora::bake {
namespace {

namespace fs = std::filesystem;

// Gives the error, or nothing when the sheet is in the cache.
std::string Make(const Job& job, const SheetCache& cache) {
  try {
    Sheet sheet(job.key);
    job.bake(sheet);
    cache.Store(job.key, sheet);
    return {};
  } catch (const SourceError& error) {
    return error.what();
  } catch (const std::exception& error) {
    return SourceError(job.source, 1, error.what()).what();
  }
}

void MakeMissingSheets(const std::vector<Job>& jobs, const SheetCache& cache, BakeReport& report) {
  std::atomic<std::size_t> next = 0;
  std::mutex reportMutex;
  const auto work = [&] {
    // The atomic counter hands each index to one worker. Baking runs outside the lock, which
    // guards the report alone; failed sheets are counted as well.
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      if (cache.Contains(jobs[i].key)) continue;
      const std::string error = Make(jobs[i], cache);
      const std::scoped_lock lock(reportMutex);
      ++report.madeSheets;
      if (!error.empty()) report.errors.insert(error);
    }
  };
  // hardware_concurrency may return 0, hence the max. The threads join when the vector is
  // destroyed, before the counter and the mutex they use.
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) worker = std::jthread(work);
}

void Publish(const std::vector<Job>& jobs, const SheetCache& cache, const fs::path& outputFolder) {
  const fs::path pixelFolder = outputFolder / sprite_format::kPixelFolder;
  fs::create_directories(pixelFolder);
  std::set<fs::path> stale(fs::directory_iterator(pixelFolder), {});

  std::string index;
  for (const Job& job : jobs) {
    if (!cache.Contains(job.key)) continue;
    index += cache.Records(job.key);
    const fs::path pixelFile = pixelFolder / job.key;
    // The file name is the job's key, so a file that is already there is kept unread. What remains
    // in `stale` belongs to no current sheet.
    if (stale.erase(pixelFile) == 0) ReplaceFile(pixelFile, ReadFile(cache.PixelFile(job.key)));
  }
  // Written after the new pixel files and before the old ones go, so the index on disk does not
  // name a file that is yet to come or already removed.
  ReplaceFile(outputFolder / sprite_format::kIndexFile, index);
  for (const fs::path& file : stale) fs::remove(file);
}

}  // namespace

BakeReport BakeArt(const fs::path& artFolder, const fs::path& outputFolder, const fs::path& cacheFolder) {
  BakeReport report;
  const std::vector<Job> jobs = PlanJobs(artFolder, report.errors);
  const SheetCache cache(cacheFolder);
  MakeMissingSheets(jobs, cache, report);
  Publish(jobs, cache, outputFolder);
  return report;
}

}  // namespace pallidora::bake
