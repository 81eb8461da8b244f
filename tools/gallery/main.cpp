/*
 * Turns the command line into options, then walks the list of stagings and plays each one whose
 * name matches a pattern in a game of its own, saving a PNG. Problems are printed indented below
 * the picture's path and, in the end, decide the exit code. Bad arguments print the usage before
 * any game starts.
 */
#include <fnmatch.h>

#include <cstdio>
#include <cstdlib>

#include "engine/base/files.h"
#include "foundation/enum_names.h"
#include "foundation/text/language_select.h"
#include "support/interface_audit.h"
#include "support/planets.h"
#include "support/staging.h"

namespace pallidora {
namespace {

constexpr const char* kUsage =
    R"(Usage: scripts/gallery [--language NAME] [--size WIDTHxHEIGHT] [--out FOLDER] [PATTERN...]
Takes a picture of each staging whose name matches a pattern, such as 'map-*'; of all of them without one.
Languages: English German French Spanish Russian Japanese Korean Chinese ChineseSimplified
)";

struct Options {
  DeviceLanguage language = DeviceLanguage::English;
  glm::ivec2 size{1334, 750};
  std::filesystem::path folder = ProjectFolder() / "build" / "gallery";
  std::vector<std::string> patterns;
};

std::optional<Options> ParseOptions(std::span<char*> words) {
  Options options;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string word = words[i];
    if (!word.starts_with("--")) {
      options.patterns.push_back(word);
      continue;
    }
    // Steps onto the option's value, which the loop then passes over; an option in last place has
    // none and fails the parse.
    if (++i == words.size()) return std::nullopt;
    const std::optional<DeviceLanguage> language = EnumFromName<DeviceLanguage>(words[i]);
    if (word == "--language" && language) {
      options.language = *language;
    } else if (word == "--out") {
      options.folder = std::filesystem::absolute(words[i]);
    } else if (word != "--size" || std::sscanf(words[i], "%dx%d", &options.size.x, &options.size.y) != 2) {
      // Reached by an unknown option, an unknown language or a size without both numbers:
      // "800x600" reads 2, "800" only 1.
      return std::nullopt;
    }
  }
  if (options.patterns.empty()) options.patterns.push_back("*");
  return options;
}

// False when the staging failed or shows something wrong.
bool TakePicture(const Staging& staging, const Options& options) {
  std::vector<std::string> problems;
  const std::filesystem::path file = options.folder / (staging.name + ".png");
  try {
    GameHarness game;
    game.platform.device.language = options.language;
    game.Resize(options.size);
    staging.stage(game);
    game.Settle();
    game.SaveScreenshot(file);
    if (!staging.isPictureOnly) problems = AuditInterface();
    // Copied while the game still exists, since it ends with the try block. After an exception
    // these lines are lost and only its message is reported.
    problems.insert(problems.end(), game.errors.lines.begin(), game.errors.lines.end());
  } catch (const std::exception& error) {
    problems.push_back(error.what());
  }
  fmt::print("{}\n", file.string());
  for (const std::string& problem : problems) fmt::print("  {}\n", problem);
  return problems.empty();
}

}  // namespace
}  // namespace pallidora

int main(int argc, char** argv) {
  using namespace pallidora;
  const std::optional<Options> options = ParseOptions({argv + 1, argv + argc});
  if (!options) {
    std::fputs(kUsage, stderr);
    return EXIT_FAILURE;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SetConsoleLogLevel(LogLevel::Off);
  shapeBackgroundPlanet = GrowingPlanet;

  bool allIsWell = true;
  for (const Staging& staging : Staging::All()) {
    const auto matches = [&](const std::string& pattern) {
      // The pattern has to cover the whole name: "map-*" matches "map-a" but not "old-map-a".
      return fnmatch(pattern.c_str(), staging.name.c_str(), 0) == 0;
    };
    // Unlike &&, &= still calls TakePicture after a failure, so one bad staging doesn't stop the
    // rest. A name that fits two patterns is taken once.
    if (std::ranges::any_of(options->patterns, matches)) allIsWell &= TakePicture(staging, *options);
  }
  return allIsWell ? EXIT_SUCCESS : EXIT_FAILURE;
}
