/*
 * Stages the map's own controls and four moments of the opening. The map stagings start a prepared
 * game, point the camera at a tile and then open its panel by taps or through a controller.
 * WatchOpening launches without a prepared game and stops after the given number of seconds.
 */
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "map/decorations/decoration_view_manager.h"
#include "support/staging.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/map_panels/ui_combine_select.h"

namespace pallidora {
namespace {

void WatchOpening(GameHarness& game, float seconds) {
  // Written before the launch, so that the terms count as accepted and do not hold up the opening.
  game.platform.preferences.SetInt(GlobalDefine::TermOfUseSaveName, 1);
  GameController::SetCurrentAutoSave(false);
  game.Launch();
  game.RunFor(seconds, 0.05f);
}

TileGround& Meadow() { return *Player::Instance()->GetTileByCoordinate(12, 6); }

void ChooseInhabitedTile(GameHarness& game) {
  StartStaged(game, [] {
    Player::Data().SunAvailable = Player::Data().isAnimalOn = true;
    for (const int species : {1, 2, 3}) Meadow().AddMonster(MonsterData::CreateWithID(species, &Meadow()));
    // Called after the three creatures have been added, so that their views are covered as well.
    Player::Instance()->SetShowAllMonsterViewState();
  });
  // The camera must be over the tile before TapWorld can hit it on the screen.
  game.LookAt(Meadow().Object().Position());
  game.Tap("rain");
  game.RunFor(1, 0.06f);
  game.TapWorld(Meadow().Object().Position());
}

const Stagings kStagings{
    {"HomeScreen",
     [](GameHarness& game) {
       StartStaged(game);
       game.Tap("menu");
       game.RunFor(1, 0.06f);
     }},
    {"GroundInfo", ChooseInhabitedTile},
    {"GroundInfo-creatures",
     [](GameHarness& game) {
       ChooseInhabitedTile(game);
       game.Tap("eye");
     }},
    {"CombineGroundSelect",
     [](GameHarness& game) {
       StartStaged(game);
       const TileList roots =
           Player::Instance()->TilesWhere([](TileGround& tile) { return tile.GetCombineList().size() > 1; });
       // at throws if no tile can be combined, where an index in brackets would read past the end
       // of an empty list.
       game.LookAt(roots.at(0)->Object().Position());
       // The control state is set before the panel opens and its options are made.
       GameController::Instance()->SetCurrentControlState(ControlState::ECS_CombineGound);
       UI().Open<UICombineSelect>(UITAG::CombineGroundSelect).CreateOption(*roots.at(0));
       game.Tap("option0");
     }},
    {"DecorationPanel",
     [](GameHarness& game) {
       constexpr int kBench = 301;
       StartStaged(game, [] {
         // Fills ids 301 to 308 with 1, 2, 3, 1, 2, 3, 1 and 2 pieces, so the panel shows
         // differing amounts.
         for (int i = 0; i < 8; ++i) Player::Data().ItemBag[kBench + i] = 1 + i % 3;
       });
       const Vec2 place = Player::Instance()->GetTileByCoordinate(11, 5)->Object().Position();
       game.LookAt(place);
       DecorationViewManager::Instance()->DirectDrawDecoration(kBench, place.x, place.y, place.y);
     }},
    {"Opening-1", [](GameHarness& game) { WatchOpening(game, 1); }, true},
    {"Opening-2", [](GameHarness& game) { WatchOpening(game, 4.9f); }, true},
    {"Opening-3", [](GameHarness& game) { WatchOpening(game, 9); }, true},
    {"Opening-4", [](GameHarness& game) { WatchOpening(game, 11.3f); }, true},
};

}  // namespace
}  // namespace pallidora
