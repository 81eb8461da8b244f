/*
 * Plays the running game through its harness and checks what the home screen displays and which of
 * its buttons answer. The tests set player data or the clock, tap widgets by name, let time pass,
 * then read texts, visibility and the open screen. One test needs no game and steps a counter
 * directly; the layout test starts a game of its own for each screen size. Player, UI manager and
 * game controller are shared singletons, so a test changes them inside StartPlaying or after it.
 */
#include "ui/hud/hud.h"

#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "events/campaigns/collect/ui_collect_reward.h"
#include "foundation/text/localize.h"
#include "support/game_test.h"

namespace pallidora {
namespace {

using enum ControlState;

TEST(RollingCounter, CountsInTwentyStepsAndEndsExactlyOnItsTarget) {
  struct Case {
    int change, afterOneStep, steps;
  };
  // A step is a twentieth of the change in whole numbers. 100 moves by 5; -30 moves by -1, so the
  // twentieth step has to make up the rest; 19 has a twentieth of 0 and goes straight to its
  // target, since steps of 0 would not end.
  for (const Case& c : {Case{19, 19, 1}, Case{100, 5, 20}, Case{-30, -1, 20}}) {
    RollingCounter<int> counter;
    counter.SetTarget(c.change);
    // 0.04 seconds are too short for a step and the next 0.02 complete one, so unused time has to
    // carry over between calls.
    EXPECT_FALSE(counter.Advance(0.04f));
    EXPECT_TRUE(counter.Advance(0.02f));
    EXPECT_EQ(counter.Current(), c.afterOneStep);
    // Starts at one for the step already made above.
    int steps = 1;
    while (counter.Advance(0.06f)) ++steps;
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(counter.Current(), c.change);
  }
}

struct HudTest : GameTest {
  static ControlState Tool() { return GameController::Instance()->CurrentControlState(); }
};

TEST_F(HudTest, CountersAndCountdownsReadAsTheyShould) {
  game.StartPlaying();
  // Gains just the difference, so the balance is 100 whatever the player starts with. The run
  // after it gives the displayed number time to get there.
  Player::Instance()->gainGameCoin(100 - Player::Data().GameCoin);
  game.RunFor(1.2f);
  EXPECT_EQ(game.TextOf("diamonds"), "100");
  EXPECT_EQ(game.TextOf("clock"), "--:--");

  // The fraction is cut off: rounding 999,999.9 would give 1000000.
  EXPECT_EQ(UIHomeScreen::EnergyText(999'999.9f), "999999");
  EXPECT_EQ(UIHomeScreen::EnergyText(1e6f), "1000K");
  EXPECT_EQ(UIHomeScreen::EnergyText(2e9f), "2000M");

  // One label serves every case, so their order counts. Zero seconds write nothing and leave the
  // text of the case before, where 360,000 / 3600 makes 100 hours.
  Label& label = game.Find("lastTimeText")->Get<Label>();
  for (const auto& [seconds, text] :
       {std::pair{3599, "59:59"}, {3600, "01:00:00"}, {360'000, "100:00:00"}, {0, "100:00:00"}}) {
    UILeftFunctionButton::UpdateTimeText(seconds, label);
    EXPECT_EQ(label.GetText(), text);
  }
}

// On the one screen with the rounded corners, the weather button comes in from the corner by a share of the width,
// as the counters and the rain button come in by a fixed step. On a screen one pixel wider, nothing moves.
TEST(HudLayout, TheWeatherButtonComesInFromTheCornerOnlyOnTheRoundedScreen) {
  struct Case {
    Vec2 size;
    float inwardPixels;
  };
  // At a width of 2950 the share comes to about 444 pixels.
  for (const Case& c : {Case{{2950, 1440}, 2950.f * 367 / 2436}, Case{{2951, 1440}, 0}}) {
    GameHarness game;
    game.Resize(c.size);
    game.StartPlaying();
    const SceneObject& weather = *game.Find("weather");
    // Half the size is added to the position to reach the right edge before the conversion to
    // pixels.
    const float right = Canvas::ToScreen(Vec2{weather.Position()} + Widget::Of(weather)->Size() / 2.f).x;
    EXPECT_NEAR(c.size.x - right, 24 * Canvas::PixelsPerUnit() + c.inwardPixels, 1) << c.size.x;
    game.Tap("weather");
    EXPECT_TRUE(game.IsShown("Weather")) << c.size.x;
    EXPECT_THAT(game.errors.lines, testing::IsEmpty());
  }
}

TEST_F(HudTest, APanelEndsRainModeAndFoldsTheHudAwayUntilItCloses) {
  game.StartPlaying();
  game.Tap("rain");
  EXPECT_EQ(game.TextOf("hint"), Localize(Text::RainHint));
  game.Tap("menu");
  game.Tap("achievements");
  game.Settle();
  for (const char* part : {"rain", "menu", "clock", "hint", "RainStateCover"}) EXPECT_FALSE(game.IsShown(part)) << part;

  game.PressBack();
  game.Settle();
  EXPECT_EQ(Tool(), ECS_None);
  EXPECT_TRUE(game.IsShown("clock"));
  EXPECT_FALSE(game.IsShown("achievements"));
  game.Tap("weather");
  EXPECT_TRUE(UI().IsShown(UITAG::Weather));
}

TEST_F(HudTest, TheMenuIsDeafWhileAMeteorIsAimedAndTheRainButtonPutsItDown) {
  // The entry exists with a count of 0, so the bag must still call itself empty at the end.
  game.StartPlaying([] { Player::Data().ItemBag = {{Item::Meteor, 0}}; });
  GameController::Instance()->SetCurrentControlState(ECS_ControlMeteor);
  game.Tap("menu");
  game.Tap("encyclopaedia");
  game.Tap("achievements");
  EXPECT_EQ(UI().CurrentOpenedNormalUI, UITAG::None);
  EXPECT_EQ(game.TextOf("hint"), Localize(Text::MeteorHint));

  UI().HideHomeScreen(true, false, true);
  game.Tap("rain");
  EXPECT_EQ(Tool(), ECS_None);
  game.Tap("menu");
  game.Tap("bag");
  EXPECT_EQ(game.TextOf("TextPopUp"), Localize(Text::BagIsEmpty));
}

TEST_F(HudTest, ACampaignsEntryCountsItsDrawsOrOpensItsTrack) {
  game.StartPlaying();
  const int material = Player::Data().MergeEventDatas.at(0).EventDataCache().GachaMaterialID;
  EXPECT_FALSE(game.IsShown("EventLayout/RedDot"));
  EXPECT_FALSE(game.IsShown("XmasLayoutButton"));
  // The gains add up: 9 shows as it is, and one more makes 10, which the dot shortens to 9+.
  for (const auto& [gain, text] : {std::pair{9, "9"}, {1, "9+"}}) {
    ItemBagManager::Instance()->UpdateBag(material, gain);
    game.Frame();
    EXPECT_EQ(game.TextOf("EventLayout/RedDot"), text);
  }

  // Thirty days on, the same entry leads to the reward track. Screens that have opened by
  // themselves are closed first, as they could take the tap.
  game.Restart(std::chrono::days(30));
  game.Settle();
  while (UI().CloseTopmost()) game.Settle();
  game.Tap(game.Find("EventLayout")->Child(0));
  EXPECT_TRUE(UI().IsShown(UITAG::CollectReward));
}

// The entries are those of the campaigns that ran on entering play. How to play, read again, brings none of the
// campaign that has begun since, as that one has no progress yet.
TEST_F(HudTest, CampaignEntriesAreThoseOfTheLastEntryIntoPlayAcrossAHandOver) {
  constexpr int kNextCampaign = 5;
  // One minute before midnight, so the 90 seconds run below end on the next day and the hand-over
  // happens during play.
  game.clock.Set(MakeDateTime(2027, 1, 15, 23, 59));
  game.StartPlaying();
  // A failed ASSERT in here leaves the lambda only; the test itself goes on.
  const auto tapTheEntry = [this] {
    ASSERT_EQ(game.Find("EventLayout")->ChildCount(), 1);
    game.Tap(game.Find("EventLayout")->Child(0));
    game.Settle();
  };
  game.RunFor(90, 0.5f);
  ASSERT_TRUE(Player::Instance()->CheckEventByID(kNextCampaign));
  game.Tap("menu");
  game.Tap("settings");
  game.Tap("gameInfo");
  game.Tap("UIInformation/close");
  game.PressBack();
  game.Settle();
  tapTheEntry();
  EXPECT_EQ(UI().CurrentOpenedNormalUI, UITAG::MergeEvent);
  game.PressBack();

  // Asked for a campaign without progress, the track shows nothing.
  UI().GetUIController<UICollectReward>(UITAG::CollectReward).OpenUI(kNextCampaign);
  EXPECT_FALSE(UI().IsShown(UITAG::CollectReward));
  EXPECT_THAT(game.errors.lines, testing::ElementsAre(testing::HasSubstr("no progress")));
  game.errors.lines.clear();

  // Entering play again replaces the entry: there is still just one, but it now opens the track.
  game.Restart();
  game.Settle();
  while (UI().CloseTopmost()) game.Settle();
  tapTheEntry();
  EXPECT_EQ(UI().CurrentOpenedNormalUI, UITAG::CollectReward);
}

}  // namespace
}  // namespace pallidora
