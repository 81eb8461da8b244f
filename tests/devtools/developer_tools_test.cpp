/*
 * Operates the developer tools inside a running game and checks their effect on the planet. The
 * first cases work through the screen, switching a hidden tool on and tapping its buttons. The
 * later ones call ParameterFacade and SimulationManager directly, which read and change the same
 * game. Playing has to start before any of this, so SetUp does it for every case.
 */
#include "core/player/player.h"
#include "devtools/parameter_facade.h"
#include "devtools/simulation_manager.h"
#include "engine/templates/template.h"
#include "engine/widgets/canvas.h"
#include "support/game_test.h"

namespace pallidora {
namespace {

class DeveloperTools : public GameTest {
 protected:
  void SetUp() override { game.StartPlaying(); }

  void SwitchOn(const char* tool) {
    // A failed ASSERT leaves just this helper, so the test itself would go on with the tool still
    // hidden.
    ASSERT_FALSE(game.IsShown(tool)) << "players must not see it";
    Canvas::Main().Object().Find(tool)->SetActive(true);
  }
  static int TotalWater() {
    int water = 0;
    for (const TileGround* tile : Player::Instance()->GetAllTileGround()) water += tile->_TileGroundData._Water;
    return water;
  }
};

TEST_F(DeveloperTools, CheatsFillThePlanetAndEmptyItAgain) {
  SwitchOn("cheats");
  for (const char* button : {"ground", "hours", "births", "items", "missions", "day", "visitors", "species"}) {
    // The buttons are tapped in the order listed, on one planet, so later ones act on what earlier
    // ones left behind.
    game.Tap(std::string("cheats/") + button);
  }
  for (const MonsterTableData& species : Tables()._MonsterTable) {
    EXPECT_GT(Player::Instance()->GetMonsterCount(species.id), 0) << species.Name;
  }

  game.Tap("cheats/zero");
  EXPECT_EQ(Player::Instance()->CountMonsters(), 0);
  EXPECT_EQ(TotalWater(), 0);
  EXPECT_TRUE(Player::Data().ItemBag.empty());

  game.Tap("cheats/show");
  EXPECT_EQ(Player::Instance()->CountMonsters(), 5);
  EXPECT_EQ(Player::Data().GameCoin, 1000);
}

TEST_F(DeveloperTools, ARecipeSetsTheWaterBalance) {
  // The existing tools are switched off first, so that taps and searches by name meet the new
  // copy.
  Canvas::Main().Object().Find("Developer")->SetActive(false);
  Template("Scene/Developer", {{"balance", "true"}, {"frame-timer", "true"}}).Instantiate(Canvas::Main().Object());
  game.Tap("dropDown/caption");
  // Children count from zero, so this picks the second recipe. It sets both the river multiplier
  // and the strategy.
  game.Tap(game.Find("dropDown/list")->Child(1));
  EXPECT_EQ(GlobalDefine::Instance()->WaterConsumeMultiplierRiverEffect, 1);
  EXPECT_EQ(SimulationManager::Instance()->selectedStrategy, SimulationManager::Strategy::NearbyToTop);
  game.RunFor(2);
  // A frame at 60 per second takes 1000 / 60 = 16.7 ms.
  EXPECT_EQ(game.TextOf("frameTimer"), "16.7 ms (60 fps)");
}

TEST_F(DeveloperTools, EveryStrategyEndsWhenTheEnergyIsSpentOrThePlanetIsFull) {
  using enum SimulationManager::Strategy;
  SimulationManager& simulation = *SimulationManager::Instance();
  for (const auto strategy : {AllRandom, NearbyToTop, AroundToTop, NearbyToUpgrade}) {
    // Dries every tile, so that each strategy starts from the same planet and not from the one its
    // predecessor filled.
    for (const TileCell cell : ParameterFacade::GetAllValidCoordinates())
      ParameterFacade::SetTileWater(cell.column, cell.row, 0);
    simulation.selectedStrategy = strategy;
    // Too little to fill the planet, so this run has to stop because the energy gives out.
    ParameterFacade::SetEnergy(200'000);
    simulation.GameUpdate();
    EXPECT_LT(ParameterFacade::GetEnergy(), 50'000);

    // Goes on from the half-filled planet with the most energy there can be, so now the run has to
    // end with every tile at its top.
    ParameterFacade::SetEnergy(GlobalDefine::MaxEnergy);
    simulation.GameUpdate();
    for (const TileCell cell : ParameterFacade::GetAllValidCoordinates()) {
      ASSERT_TRUE(ParameterFacade::IsTileReachTopState(cell.column, cell.row));
    }
  }
}

TEST_F(DeveloperTools, AChangedGroundRowReachesTheTiles) {
  GroundInfoTableData row =
      ParameterFacade::GetGroundInfoTable().at(static_cast<int>(ParameterFacade::GetTileGroundType(9, 5)));
  const int before = ParameterFacade::GetTileFood(9, 5);
  row.SelfFood += 100;
  // The row is a copy, so the change has no effect until it is handed back. The test then runs one
  // update before reading the tile.
  ParameterFacade::SetGroundInfoTable(row);
  ParameterFacade::GameUpdate(1);
  EXPECT_EQ(ParameterFacade::GetTileFood(9, 5), before + 100);
}

}  // namespace
}  // namespace pallidora
