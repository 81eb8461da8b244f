#include "panels.h"

#include <set>

#include "core/startup/game_controller.h"
#include "engine/engine.h"
#include "foundation/enum_names.h"
#include "measuring.h"
#include "support/planets.h"
#include "support/staging.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

constexpr double kPanelBudgetMs = 25;
// A player's game has drawn the map for a while by the time a panel opens.
constexpr int kWarmingFrames = 4;

// Watches a game's frames. An opening lasts from the end of one frame until the next one, with the panel, is drawn.
// Every frame of play is drawn, as a player's are: so what a staging changes on the map ahead of the panel, such as
// moving the camera, is painted in the frames it happens in and not charged to the opening.
class OpeningWatch {
 public:
  void AfterFrame() {
    if (!GameController::Instance()->IsInGameplay() || UI().isLoadingOpened()) return;
    const bool hasOpened = NoteShownPanels();
    const bool isWarm = warmingFrames == kWarmingFrames;
    Engine::Current().BuildDrawLists();
    SubmitAndWait();
    if (!isWarm) ++warmingFrames;
    if (isWarm && hasOpened) slowest = std::max(slowest, sinceLastFrame.Milliseconds());
    sinceLastFrame = {};
  }

  double Slowest() const { return slowest; }

 private:
  // True when one of them is new.
  bool NoteShownPanels() {
    const size_t before = seen.size();
    for (int value = 1; value <= static_cast<int>(UITAG::GachaPage); ++value) {
      if (UI().IsShown(static_cast<UITAG>(value))) seen.insert(value);
    }
    return seen.size() > before;
  }

  std::set<int> seen;
  int warmingFrames = 0;
  Stopwatch sinceLastFrame;
  double slowest = 0;
};

// 0 when the staging opens no panel during play.
double MeasureOpening(const Staging& staging) {
  OpeningWatch watch;
  GameHarness game;
  game.afterFrame = [&] { watch.AfterFrame(); };
  staging.stage(game);
  game.Frame();
  return watch.Slowest();
}

}  // namespace

void MeasurePanels() {
  shapeBackgroundPlanet = [] {
    LushPlanet();
    Populate(kUsualCreatures);
  };
  std::vector<double> openings;
  for (const Staging& staging : Staging::All()) {
    if (staging.isPictureOnly || !EnumFromName<UITAG>(staging.name)) continue;
    const double taken = MeasureOpening(staging);
    if (taken > 0) openings.push_back(taken);
    if (taken > kPanelBudgetMs) Print("panel_open_ms_" + staging.name, taken);
  }
  Print("panels_opened", static_cast<double>(openings.size()));
  Print("panel_open_median_ms", Percentile(openings, 0.5));
  Print("panel_open_max_ms", Percentile(openings, 1));
}

}  // namespace pallidora
