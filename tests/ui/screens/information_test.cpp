/*
 * Pages through the game information to its last page and checks where its start button leads:
 * into play on a first launch, back to the settings when opened from there.
 */
#include "core/startup/game_controller.h"
#include "support/game_test.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

class InformationTest : public GameTest {
 protected:
  void TurnToTheLastPage() {
    // Ten taps lead from page 1 to page 11.
    for (int page = 1; page < 11; ++page) game.Tap("UIInformation/nextPage");
  }
};

TEST_F(InformationTest, LetsGoOnTheLastPageStartsTheGameWithoutAskingAgain) {
  game.Launch();
  game.Tap("agree");
  game.Settle();
  // This question may or may not come up, so it is answered only if it is there.
  if (game.IsShown("noButton")) game.Tap("noButton");
  // Waits for the pages to be ready, which includes the skip button having gone.
  game.RunUntil([&] { return game.IsShown("UIInformation/nextPage") && !game.IsShown("SkipButton"); }, 15);

  TurnToTheLastPage();
  game.Tap("UIInformation/start");
  game.Settle();

  EXPECT_FALSE(game.IsShown("yesButton"));
  EXPECT_FALSE(game.IsShown("UIInformation"));
  EXPECT_TRUE(GameController::Instance()->IsInGameplay());
  EXPECT_TRUE(game.IsShown("rain"));
}

TEST_F(InformationTest, LetsGoFromTheSettingsReturnsToThem) {
  game.StartPlaying();
  UI().Open(UITAG::Setting);
  game.Tap("gameInfo");

  TurnToTheLastPage();
  game.Tap("UIInformation/start");
  game.Settle();

  EXPECT_FALSE(game.IsShown("UIInformation"));
  EXPECT_EQ(UI().CurrentOpenedNormalUI, UITAG::Setting);
}

}  // namespace
}  // namespace pallidora
