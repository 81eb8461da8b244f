/*
 * Plans the bake without doing it: sources are parsed at once, so that faults are gathered and
 * cache keys known, while rasterising waits in each job's `bake`. The closures own what they need
 * through shared pointers and copies, so jobs outlive the planning.
 */
#include "bake/jobs.h"

#include <memory>

#include "bake/color_lookups.h"
#include "bake/creature_icons.h"
#include "bake/drawing.h"
#include "bake/rig.h"
#include "bake/sheet_cache.h"

namespace pallidora::bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFlaskFile = "icons/dna_flask.svg";
constexpr const char* kLookupFile = "luts/luts.xml";

using DrawingRef = std::shared_ptr<const Drawing>;

std::string Markup(const DrawingRef& drawing) { return ToMarkup(drawing->Source().Root()); }

Job DrawingJob(const std::string& path, const DrawingRef& drawing, std::optional<CreatureLook> look) {
  // The path is part of the key because it is written into the records. The markup already has its
  // embedded drawings inlined, so a change in one of those changes the key too.
  return {drawing->Source().File(), SheetCache::KeyOf(path + Markup(drawing)), [=](Sheet& sheet) {
            if (drawing->Parts().empty()) return sheet.AddSprite(path, drawing->Rasterise(), drawing->GetFrame());
            const RasterisedRig rig(*drawing);
            rig.AddTo(sheet, path);
            if (look) AddCreatureIcons(sheet, *look, rig);
          }};
}

Job DnaJob(const std::string& path, const DrawingRef& creature, CreatureLook look, const DrawingRef& flask) {
  // The flask's markup keeps this key apart from that of the creature's own sheet, and renews the
  // icon when the flask changes.
  return {creature->Source().File(), SheetCache::KeyOf(path + Markup(creature) + Markup(flask)),
          [=](Sheet& sheet) { AddDnaIcon(sheet, look, *creature, *flask); }};
}

Job LookupJob(const fs::path& file) {
  const auto source = std::make_shared<const XmlSource>(file);
  return {file, SheetCache::KeyOf(ToMarkup(source->Root())), [=](Sheet& sheet) { AddColorLookups(sheet, *source); }};
}

std::set<fs::path> FindDrawings(const fs::path& artFolder) {
  // The ordered set makes the order of jobs independent of how the file system lists the folder.
  std::set<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(artFolder)) {
    if (entry.path().extension() == ".svg") files.insert(entry.path().lexically_relative(artFolder));
  }
  return files;
}

}  // namespace

std::vector<Job> PlanJobs(const fs::path& artFolder, std::set<std::string>& errors) {
  // A file that does not exist is skipped silently. Only SourceError is collected; other
  // exceptions end the planning. As `errors` is a set, a fault met through several drawings with
  // the same message is reported once.
  const auto attempt = [&](const fs::path& file, const auto& read) {
    try {
      if (fs::exists(artFolder / file)) read((artFolder / file).lexically_normal());
    } catch (const SourceError& error) {
      errors.insert(error.what());
    }
  };

  std::vector<Job> jobs;
  DrawingRef flask;
  // Must be read before the loop, which makes DNA jobs only when there is a flask.
  attempt(kFlaskFile, [&](const fs::path& file) { flask = std::make_shared<const Drawing>(file, false); });
  attempt(kLookupFile, [&](const fs::path& file) { jobs.push_back(LookupJob(file)); });
  for (const fs::path& relative : FindDrawings(artFolder)) {
    attempt(relative, [&](const fs::path& file) {
      const std::string path = fs::path(relative).replace_extension().generic_string();
      const std::optional<CreatureLook> look = CreatureLook::FromPath(path);
      const auto drawing = std::make_shared<const Drawing>(file, look.has_value());
      jobs.push_back(DrawingJob(path, drawing, look));
      if (look && flask) jobs.push_back(DnaJob(path, drawing, *look, flask));
    });
  }
  return jobs;
}

}  // namespace pallidora::bake
