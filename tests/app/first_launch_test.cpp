/*
 * Plays the start of a new game through taps and simulated time, from the terms through the
 * opening to the first grass, and also starts on a save that cannot be read. The fixture's two
 * steps belong in order: AgreeAndStartAnew leaves the game in the opening, and ReadTheInformation
 * waits for that to end and goes on into gameplay. Between them a test either lets the opening run
 * or skips it.
 */
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/world/camera.h"
#include "map/cloud/cloud_manager.h"
#include "map/missions/mission_view_manager.h"
#include "support/game_test.h"

namespace pallidora {
namespace {

struct FirstLaunch : GameTest {
  void AgreeAndStartAnew() {
    game.Launch();
    game.Tap("agree");
    game.Settle();
    // This question does not have to appear, so it is answered only when it is there.
    if (game.IsShown("noButton")) game.Tap("noButton");
    game.RunFor(1);
    ASSERT_EQ(GameController::Instance()->CurrentGameState(), GameState::EGS_Opening);
    EXPECT_FALSE(game.IsShown("rain"));
  }

  void ReadTheInformation() {
    // The vanished skip button marks the end of the opening, whether it ran out or was skipped.
    game.RunUntil([&] { return !game.IsShown("SkipButton"); }, 15);
    game.Tap("UIInformation/close");
    game.Tap("yesButton");
    game.Settle();
    ASSERT_TRUE(GameController::Instance()->IsInGameplay());
  }
};

TEST_F(FirstLaunch, TheOpeningEndsByItselfAndLeavesTheMapInFullColour) {
  AgreeAndStartAnew();
  // Waits until a colour grading has been set, so that the check for its removal further down
  // proves something.
  game.RunUntil([] { return Camera::Main().grading != nullptr; }, 12);
  ReadTheInformation();
  EXPECT_EQ(Camera::Main().vignette, 0);
  EXPECT_TRUE(!Camera::Main().grading || !Camera::Main().grading->path.starts_with("luts/opening"));
  EXPECT_TRUE(Player::Instance()->_WorldMap->IsActive());
  EXPECT_TRUE(game.IsShown("rain"));
}

TEST_F(FirstLaunch, ANewPlayerRainsGrowsGrassAndFindsItAgain) {
  AgreeAndStartAnew();
  game.Tap("SkipButton");
  ReadTheInformation();

  TileGround& tile = *Player::Instance()
                          ->TilesWhere([](const TileGround& ground) {
                            // Picks a desert tile that has the first grassland among its grounds,
                            // so that rain can bring grass there.
                            return ground.series == TileSeries::Default && IsDesert(ground.Ground()) &&
                                   std::ranges::count(ground.GetGrounds(), GroundType::EGT_Grassland_1) > 0;
                          })
                          .at(0);
  // The tag outlives the restart, while the reference to the tile does not; the tile is looked up
  // by it afterwards.
  const int tag = tile._AreaTag;
  MissionViewManager::Instance()->Object().SetActive(false);  // Litter may lie on that tile.
  game.LookAt(tile.Object().Position());
  game.Tap("rain");
  game.RunFor(1);
  game.TapWorld(tile.Object().Position());
  // Rains until the desert is gone. Eight showers may fall; if the tile is still desert after
  // them, the assertion ends the test instead of looping on.
  for (int showers = 0; IsDesert(tile.Ground()); ++showers) {
    ASSERT_LT(showers, 8) << "a new player cannot afford the first grass";
    // The cost is read anew from the button before each shower, so the test holds even if it
    // changes.
    const int cost = std::stoi(game.TextOf("RainButton/cost"));
    game.Settle();
    const float energy = Player::Data().Energy();
    game.Tap(*game.Find("RainButton"));
    // The windmill may add a tick's energy during the tap, hence a tolerance of one tick's yield.
    EXPECT_NEAR(Player::Data().Energy(), energy - cost, Player::Instance()->CurrentWindmill().EnergyPerTick);
    // One second more than a tick, so that a planet tick passes before the ground is looked at
    // again.
    game.RunFor(GlobalDefine::SecondPerTick + 1, 0.05f);
  }
  const GroundType grass = tile.Ground();
  const int water = tile._TileGroundData._Water;
  const float energy = Player::Data().Energy();
  EXPECT_EQ(tile._DisplayGroundType, grass);
  EXPECT_EQ(game.TextOf("water/value"), std::to_string(water));

  game.Restart();
  const TileGround& again = *Player::Instance()->GetTileByTag(tag);
  EXPECT_EQ(again._DisplayGroundType, grass);
  EXPECT_EQ(again._TileGroundData._Water, water);
  EXPECT_NEAR(Player::Data().Energy(), energy, 20);  // The windmill has turned during loading.
}

// The terms stand over the map until they are accepted, and nothing the cloud says lies on them.
TEST_F(FirstLaunch, TheCloudSaysNothingOverTheTerms) {
  game.Launch();
  CloudManager::Instance()->moveInScreen();
  for (int second = 0; second < 120; ++second) {
    // Halfway through, the cloud is given a direct reason to talk, so both its own chatter and a
    // prompted line are covered.
    if (second == 60) CloudManager::Instance()->talkWhenLackOfEnergy();
    game.RunFor(1, 0.1f);
    ASSERT_TRUE(game.IsShown("agree"));
    ASSERT_FALSE(game.IsShown("TalkDialog")) << second;
  }
}

TEST_F(FirstLaunch, ASaveThatCannotBeReadIsToldOfBeforeANewPlanetBegins) {
  // With the terms already marked as accepted, the launch goes on to the save without asking for
  // them.
  game.platform.preferences.SetInt(GlobalDefine::TermOfUseSaveName, 1);
  game.platform.preferences.SetString("Save", "not a save");
  game.Launch();
  // Neither Back nor a tap beside the box hurries it away, and nothing of a new planet comes before it.
  game.RunFor(3);
  game.PressBack();
  game.TapScreen({20, 20});
  game.RunFor(3);
  EXPECT_EQ(GameController::Instance()->CurrentGameState(), GameState::EGS_Init);
  EXPECT_THAT(game.TextOf("TextPopUp/content"), testing::HasSubstr("damaged-save-"));
  // Back must not have been taken as a wish to quit either.
  EXPECT_FALSE(game.platform.device.IsQuitRequested());

  game.Tap("yesButton");
  game.RunFor(1);
  EXPECT_EQ(GameController::Instance()->CurrentGameState(), GameState::EGS_Opening);
  EXPECT_FALSE(game.IsShown("TextPopUp"));
}

}  // namespace
}  // namespace pallidora
