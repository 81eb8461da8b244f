// Measures the running game on a lush planet, and prints a "name value" line for each figure.
// Arguments pick groups of figures: map, storage, panels, memory, growth.
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "core/player/player.h"
#include "engine/base/files.h"
#include "engine/engine.h"
#include "engine/world/camera.h"
#include "launch.h"
#include "map/camera/move_camera.h"
#include "measuring.h"
#include "panels.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/large_pages.h"
#include "support/game_harness.h"
#include "support/planets.h"

namespace pallidora {
namespace {

constexpr int kTicksPerDay = 57'600;
// The middle of the main island, so that the view is all plants and creatures.
constexpr Vec2 kBusiestView{17, 10};

double ResidentMegabytes() {
  double pages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> pages >> residentPages;
  return residentPages * static_cast<double>(getpagesize()) / (1 << 20);
}

struct FrameCost {
  double game;   // processor time of the update and the draw lists
  double whole;  // wall-clock time with the drawing, waited for
};

FrameCost DrawFrame(GameHarness& game) {
  const Stopwatch whole;
  const double cpuBefore = ThreadCpuMilliseconds();
  game.Frame();
  Engine::Current().BuildDrawLists();
  const double cpu = ThreadCpuMilliseconds() - cpuBefore;
  SubmitAndWait();
  return {cpu, whole.Milliseconds()};
}

void StartLush(GameHarness& game, int creatures) {
  game.StartPlaying([creatures] {
    LushPlanet();
    Populate(creatures);
    for (const ItemTableData& item : Tables()._ItemTable) {
      if (item.id < 9000) Player::Data().ItemBag[item.id] = 3;
    }
  });
  if (Player::Instance()->CountMonsters() != creatures) throw std::runtime_error("the planet lacks creatures");
  game.LookAt(kBusiestView);
  game.RunFor(7, 1.f / 30);  // The creatures settle.
  for (int i = 0; i < 20; ++i) DrawFrame(game);
}

void MeasureFrames(GameHarness& game, int frames, std::string_view suffix) {
  std::vector<double> own, whole;
  for (int i = 0; i < frames; ++i) {
    const FrameCost cost = DrawFrame(game);
    own.push_back(cost.game);
    whole.push_back(cost.whole);
  }
  Print(fmt::format("frame_cpu_p99_ms{}", suffix), Percentile(own, 0.99));
  Print(fmt::format("frame_cpu_median_ms{}", suffix), Percentile(own, 0.5));
  Print(fmt::format("frame_median_ms{}", suffix), Percentile(whole, 0.5));
}

// Each day starts from the same planet.
void MeasureDayAway(GameHarness& game, std::string_view suffix) {
  Player::Instance()->SaveRecord();
  const std::string save = game.platform.preferences.GetString("Save");
  Print(fmt::format("offline_day_ms{}", suffix), Median(9, [&] {
          Player::Instance()->LoadRecord(true, save);
          return Milliseconds([] {
            Player::Instance()->GameUpdate(kTicksPerDay);
            Player::Instance()->GameUpdate(1);  // The creatures may catch up only on the next tick.
          });
        }));
}

// Zooms out as far as the camera goes and in again, with a rest at either end.
void MeasureZoom(GameHarness& game) {
  constexpr int kZoomFrames = 45, kRestFrames = 15;
  constexpr float kZoomPerFrame = 1.02f;
  std::vector<double> frames;
  for (const float factor : {kZoomPerFrame, 1 / kZoomPerFrame}) {
    for (int i = 0; i < kZoomFrames + kRestFrames; ++i) {
      if (i < kZoomFrames) MoveCamera::Instance()->JumpTo(kBusiestView, Camera::Main().size * factor);
      frames.push_back(DrawFrame(game).whole);
    }
  }
  Print("zoom_frame_median_ms", Percentile(frames, 0.5));
  Print("zoom_frame_max_ms", Percentile(frames, 1));
}

// On the real preference store, which the real game is then started on.
void MeasureSaveAndLaunch() {
  const TemporaryFolder dataHome;
  {
    DesktopPlatform desktop({.settingsFile = AssetFolder() / "settings.ini", .storageFolder = dataHome / "pallidora"});
    desktop.GetPreferences().SetInt(GlobalDefine::TermOfUseSaveName, 1);
    constexpr int kSaves = 51;
    const double cpuBefore = ThreadCpuMilliseconds();
    Print("save_ms", Median(kSaves, [] {
            Player::Instance()->gainEnergy(1);
            return Milliseconds([] { Player::Instance()->SaveRecord(); });
          }));
    // The rest is the wait for the disk.
    Print("save_cpu_ms", (ThreadCpuMilliseconds() - cpuBefore) / kSaves);
  }
  Print("first_frame_ms", Median(3, [&] { return MeasureFirstFrame(dataHome.Path()); }));
}

void MeasureAnHour(GameHarness& game) {
  const auto play = [&](int minutes) {
    for (int minute = 0; minute < minutes; ++minute) {
      game.RunFor(60, 0.5f);
      DrawFrame(game);
    }
  };
  play(12);  // past the first rebuild of the creatures' views
  const double before = ResidentMegabytes();
  play(60);
  Print("rss_growth_per_hour_mb", ResidentMegabytes() - before);
}

void MeasureMap() {
  GameHarness game;
  StartLush(game, kUsualCreatures);
  MeasureFrames(game, 500, "");
  Print("map_draw_calls", Engine::Current().MapDrawCalls());
  MeasureZoom(game);
}

void MeasureStorage() {
  GameHarness game;
  StartLush(game, kUsualCreatures);
  MeasureSaveAndLaunch();
  MeasureDayAway(game, "");
}

// The peak is that of the whole run so far.
void MeasureMemory() {
  GameHarness game;
  StartLush(game, kUsualCreatures);
  MeasureAnHour(game);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  Print("peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
}

void MeasureOtherSize(int creatures) {
  GameHarness game;
  StartLush(game, creatures);
  const std::string suffix = fmt::format("_at_{}", creatures);
  MeasureFrames(game, 100, suffix);
  MeasureDayAway(game, suffix);
}

void MeasureGrowth() {
  for (const int creatures : {30, 3000}) MeasureOtherSize(creatures);
}

constexpr std::pair<std::string_view, void (*)()> kGroups[] = {{"map", MeasureMap},
                                                               {"storage", MeasureStorage},
                                                               {"panels", MeasurePanels},
                                                               {"memory", MeasureMemory},
                                                               {"growth", MeasureGrowth}};

}  // namespace
}  // namespace pallidora

int main(int argc, char** argv) {
  using namespace pallidora;
  RestartWithLargePages(argv);  // as the game does
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SetConsoleLogLevel(LogLevel::Error);
  try {
    for (const auto& [name, measure] : kGroups) {
      if (argc == 1 || std::find(argv + 1, argv + argc, name) != argv + argc) measure();
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    return EXIT_FAILURE;
  }
}
