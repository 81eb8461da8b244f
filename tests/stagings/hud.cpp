#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "support/staging.h"

namespace pallidora {
namespace {

void WatchOpening(GameHarness& game, float seconds) {
  game.platform.preferences.SetInt(GlobalDefine::TermOfUseSaveName, 1);
  GameController::SetCurrentAutoSave(false);
  game.Launch();
  game.RunFor(seconds, 0.05f);
}

const Stagings kStagings{
    {"HomeScreen",
     [](GameHarness& game) {
       StartStaged(game);
       game.Tap("menu");
       game.RunFor(1, 0.06f);
     }},
    {"Opening-1", [](GameHarness& game) { WatchOpening(game, 1); }, true},
    {"Opening-2", [](GameHarness& game) { WatchOpening(game, 4.9f); }, true},
    {"Opening-3", [](GameHarness& game) { WatchOpening(game, 9); }, true},
};

}  // namespace
}  // namespace pallidora
