/*
 * Plays through the timed search for a creature: choosing a tile, confirming, waiting, shortening
 * the wait and collecting. SearchMeadow reaches the confirm page by taps, as a player would, while
 * OpenOnWait writes a running wait straight into the player data and opens the screen on it.
 * GoThroughtime then lets ticks pass without playing them frame by frame, and WaitForPage gives
 * the screen time to follow.
 */
#include "support/planets.h"
#include "support/shop_test.h"
#include "ui/screens/search/ui_monster_clock.h"

namespace pallidora {
namespace {

using enum SearchMonsterState;

class SearchClockTest : public ShopTest {
 protected:
  // In ticks. Long enough that the frames a test runs use up next to nothing of it, so the wait
  // ends when the test ends it.
  static constexpr int kLongWait = 5000;

  void SetUp() override {
    game.StartPlaying(GrowingPlanet);
    Cloud().AutoMove = false;
    Cloud().MoveTo({-100, -100, CloudManager::kDepth}, 0, false);
  }

  // From the search page to the confirm page.
  void SearchMeadow() {
    game.Tap("SearchLayout/search");
    // A failed ASSERT leaves only this helper, which is why the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_EQ(Mode(), ControlState::ECS_SearchMonster);
    game.RunFor(2, 0.1f);
    TapTile(Meadow());
    ASSERT_TRUE(game.IsShown("ConfirmLayout"));
  }

  void OpenOnWait(int ticks = kLongWait) {
    // The data must be complete before Open, since the screen takes its page from it. The hedgehog
    // is the creature sought and the other five candidates are wrong ones; being set anew here,
    // they are six again at each call.
    Data().NextMonsterData = MonsterData::CreateWithID(kHedgehog, &Meadow());
    Data().NextMonsterCandidate = {{2, 1}, {3, 1}, {kHedgehog, 1}, {4, 1}, {5, 1}, {6, 1}};
    Data().NextMonsterState = Wait;
    Data().NextMonsterTick = ticks;
    UI().Open(UITAG::MonsterClock);
  }

  void WaitForPage(std::string_view page) {
    game.RunUntil([&] { return game.IsShown(page); }, 5);
  }
};

TEST_F(SearchClockTest, APlayerSearchesWaitsAndCollects) {
  game.Tap("clock");
  game.Tap("carousel/next");
  ASSERT_NO_FATAL_FAILURE(SearchMeadow());
  const MonsterRef sought = Data().NextMonsterData;
  const int before = Player::Instance()->GetMonsterCount(sought->_MonsterID);
  game.Tap("ConfirmLayout/confirm");
  EXPECT_TRUE(game.IsShown("BoostLayout"));

  Player::Instance()->GoThroughtime(Data().NextMonsterTick);
  WaitForPage("AnswerLayout");
  // The answer page already counts the creature that is about to be collected, so it shows before
  // + 1 while the player still has `before` of them.
  EXPECT_EQ(game.TextOf("AnswerGroupText"), Localize(Text::SearchGroupCount, before + 1));
  game.Tap("collect");
  EXPECT_EQ(Player::Instance()->GetMonsterCount(sought->_MonsterID), before + 1);
  EXPECT_TRUE(Views().isMonsterViewExist(sought));
  EXPECT_EQ(Data().NextMonsterState, None);
  EXPECT_EQ(Mode(), ControlState::ECS_None);
}

TEST_F(SearchClockTest, AMagnifierFromTheBagIsSpentOnlyByAConfirmedSearch) {
  Give(kSwiftMagnifier);
  UseFromBag(kSwiftMagnifier);
  ASSERT_NO_FATAL_FAILURE(SearchMeadow());
  game.Tap("discard");
  // Until the search is confirmed the magnifier stays in the bag, so discarding has nothing to
  // give back.
  EXPECT_EQ(InBag(kSwiftMagnifier), 1);
  EXPECT_EQ(Data().NextMonsterState, None);

  UseFromBag(kSwiftMagnifier);
  ASSERT_NO_FATAL_FAILURE(SearchMeadow());
  game.Tap("ConfirmLayout/confirm");
  EXPECT_EQ(InBag(kSwiftMagnifier), 0);
  game.Restart();
  EXPECT_EQ(Data().NextMonsterState, Wait);
  EXPECT_EQ(Player::Instance()->GetCurrentMagnifierType(), MagnifierType::None);
}

TEST_F(SearchClockTest, TheMissionCountsAConfirmedSearchOnceWhenTheScreenCloses) {
  MissionData& mission = Data().missionData;
  mission.CurrentMissionID = 2;
  mission.TargetQuantities = 3;
  ASSERT_EQ(mission.missionType(), MissionType::MonsterSearch);
  game.Tap("clock");
  ASSERT_NO_FATAL_FAILURE(SearchMeadow());
  game.Tap("ConfirmLayout/confirm");
  // The target counts down when the screen closes, not at the confirmation. With 3 to go, the
  // first close makes it 2, and opening and closing once more must not make it 1.
  EXPECT_EQ(mission.TargetQuantities, 3);
  game.Tap("MonsterClock/close");
  game.Tap("clock");
  game.Tap("MonsterClock/close");
  EXPECT_EQ(mission.TargetQuantities, 2);
}

TEST_F(SearchClockTest, TheSwitchStartsASearchAndCannotBeReachedDuringOne) {
  game.Tap("clock");
  game.Tap("AutoSwitch");
  WaitForPage("BoostLayout");
  EXPECT_TRUE(Data().AutoSearch);
  EXPECT_FALSE(game.IsShown("AutoSwitch"));
}

TEST_F(SearchClockTest, CandidatesDropOutAsTheWaitRunsDownButNeverTheRightOne) {
  for (const auto& [progress, count] : {std::pair{0.9f, 6u}, {0.4f, 4u}, {0.2f, 2u}, {0.f, 1u}}) {
    // The wait left is given as a share of the full one: if the formula gave 1000 ticks, 0.4 would
    // leave 400 and four of the six candidates. At 0 the hedgehog alone remains.
    OpenOnWait(static_cast<int>(progress * Player::Instance()->GetMonsterTickFormula()));
    EXPECT_EQ(Data().NextMonsterCandidate.size(), count) << progress;
    EXPECT_TRUE(Data().NextMonsterCandidate.contains(kHedgehog));
    UI().CloseCurrentOpenedUIStack();
  }
}

TEST_F(SearchClockTest, DiamondsEndTheWaitIfThereAreEnoughAndItIsStillOn) {
  OpenOnWait();
  const int cost = Player::Instance()->GetBoostMonsterCost();
  Data().GameCoin = cost - 1;
  game.Tap("DiamondBoostButton");
  Answer(Localize(Text::NotEnoughDiamonds));
  EXPECT_EQ(Data().GameCoin, cost - 1);

  Data().GameCoin = cost;
  game.Tap("DiamondBoostButton");
  Answer(Localize(Text::AskBoostWithDiamonds, cost));
  EXPECT_TRUE(game.IsShown("ClockEffect"));
  WaitForPage("AnswerLayout");
  EXPECT_EQ(Data().GameCoin, 0);

  OpenOnWait();
  Data().GameCoin = cost;
  game.Tap("DiamondBoostButton");
  // The wait runs out while the question is still open, so the yes that follows must not take the
  // diamonds.
  Player::Instance()->GoThroughtime(kLongWait);
  game.RunFor(2);
  game.Tap("yesButton");
  EXPECT_EQ(Data().GameCoin, cost);
}

TEST_F(SearchClockTest, TooLittleEnergyClosesTheScreenAndLeavesTheWait) {
  OpenOnWait();
  Data().SetEnergy(0);
  // Called directly, because a tap on the button would start a video first.
  UI().Find<UIMonsterClock>(UITAG::MonsterClock)->OnBoostWithEnergy();
  Answer(Localize(Text::NotEnoughEnergy));
  EXPECT_FALSE(UI().IsShown(UITAG::MonsterClock));
  EXPECT_NEAR(Data().NextMonsterTick, kLongWait, 2);
}

TEST_F(SearchClockTest, ThePageFollowsTheSearchAfterClosingDuringABoost) {
  Give(Item::AdSkip);
  OpenOnWait();
  game.Tap("EnergyBoostButton");
  ASSERT_TRUE(game.IsShown("ClockEffect"));
  game.PressBack();
  game.Tap("clock");
  EXPECT_TRUE(game.IsShown("BoostLayout"));
  Player::Instance()->GoThroughtime(kLongWait);
  WaitForPage("AnswerLayout");
}

TEST_F(SearchClockTest, AVideoPaysEvenIfItsScreenIsGone) {
  OpenOnWait();
  game.Tap("EnergyBoostButton");
  UI().CloseCurrentOpenedUIStack();
  // Asking for this many other controllers makes the manager drop the closed clock screen, as the
  // ASSERT below confirms. The video then ends with no screen left to receive it.
  for (const UITAG tag : {UITAG::Store, UITAG::ItemBag, UITAG::Weather, UITAG::WindmillUpgrade, UITAG::Achievement,
                          UITAG::RewardPopup, UITAG::GachaPage}) {
    UI().GetUIController(tag);
  }
  game.Frame();
  ASSERT_FALSE(UI().Find(UITAG::MonsterClock));
  game.platform.directAds.Finish();
  game.Frames(3);
  EXPECT_NEAR(Data().NextMonsterTick, kLongWait - GlobalDefine::VideoAccelerateTick, 2);
}

}  // namespace

}  // namespace pallidora
