// Measures the running game on a lush planet, and prints a "name value" line for each figure.
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "core/player/player.h"
#include "engine/base/files.h"
#include "engine/engine.h"
#include "foundation/enum_names.h"
#include "launch.h"
#include "platform/desktop/desktop_platform.h"
#include "support/game_harness.h"
#include "support/planets.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

constexpr int kUsualCreatures = 300;
constexpr double kPanelBudgetMs = 50;
constexpr int kTicksPerDay = 57'600;
// The middle of the main island, so that the view is all plants and creatures.
constexpr Vec2 kBusiestView{17, 10};

void Print(std::string_view name, double value) {
  fmt::print("{} {:.2f}\n", name, value);
  std::fflush(stdout);
}

double Milliseconds(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples[std::min<size_t>(share * samples.size(), samples.size() - 1)];
}

double Median(int runs, const auto& measure) {
  std::vector<double> samples;
  for (int i = 0; i < runs; ++i) samples.push_back(measure());
  return Percentile(std::move(samples), 0.5);
}

double ResidentMegabytes() {
  double pages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> pages >> residentPages;
  return residentPages * static_cast<double>(getpagesize()) / (1 << 20);
}

struct FrameCost {
  double game;   // the update and the draw lists
  double whole;  // with the drawing, waited for
};

FrameCost DrawFrame(GameHarness& game) {
  Engine& engine = Engine::Current();
  const double own = Milliseconds([&] {
    game.Frame();
    engine.BuildDrawLists();
  });
  const double drawing = Milliseconds([&] {
    engine.Submit();
    engine.Graphics().Finish();
  });
  return {own, own + drawing};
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
          return Milliseconds([] { Player::Instance()->GameUpdate(kTicksPerDay); });
        }));
}

// From the call that opens a panel for the first time until it has been drawn.
void MeasurePanels(GameHarness& game) {
  double slowest = 0;
  for (int value = 1; value <= static_cast<int>(UITAG::GachaPage); ++value) {
    const auto tag = static_cast<UITAG>(value);
    if (!IsMember(tag) || UI().Find(tag)) continue;
    const double taken = Milliseconds([&] { UI().Open(tag); }) + DrawFrame(game).whole;
    slowest = std::max(slowest, taken);
    if (taken > kPanelBudgetMs) Print(fmt::format("panel_open_ms_{}", EnumName(tag)), taken);
    UI().CloseIfShown(tag);
    game.Settle();
  }
  Print("panel_open_max_ms", slowest);
}

// On the real preference store, which the real game is then started on.
void MeasureSaveAndLaunch() {
  const TemporaryFolder dataHome;
  {
    DesktopPlatform desktop({.settingsFile = AssetFolder() / "settings.ini", .storageFolder = dataHome / "pallidora"});
    desktop.GetPreferences().SetInt(GlobalDefine::TermOfUseSaveName, 1);
    Print("save_ms", Median(51, [] {
            Player::Instance()->gainEnergy(1);
            return Milliseconds([] { Player::Instance()->SaveRecord(); });
          }));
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

void MeasureUsualPlanet() {
  GameHarness game;
  StartLush(game, kUsualCreatures);
  MeasureFrames(game, 500, "");
  Print("map_draw_calls", Engine::Current().MapDrawCalls());
  MeasureSaveAndLaunch();
  MeasurePanels(game);
  MeasureAnHour(game);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  Print("peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
  MeasureDayAway(game, "");
}

void MeasureOtherSize(int creatures) {
  GameHarness game;
  StartLush(game, creatures);
  const std::string suffix = fmt::format("_at_{}", creatures);
  MeasureFrames(game, 100, suffix);
  MeasureDayAway(game, suffix);
}

}  // namespace
}  // namespace pallidora

int main() {
  using namespace pallidora;
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SetConsoleLogLevel(LogLevel::Error);
  try {
    MeasureUsualPlanet();
    MeasureOtherSize(30);
    MeasureOtherSize(3000);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    return EXIT_FAILURE;
  }
}
