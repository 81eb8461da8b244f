// Missions, the daily gift, recycling and crafting.
#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "engine/input/collider.h"
#include "foundation/item_ids.h"
#include "foundation/text/localize.h"
#include "foundation/text/text_ids.h"
#include "map/missions/mission_view_manager.h"
#include "support/game_test.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/daily_rewards/login_calendar.h"
#include "ui/screens/recycling/decomposition_panel.h"
#include "ui/screens/recycling/recipes.h"
#include "ui/screens/recycling/ui_combine_panel.h"

namespace pallidora {
namespace {

constexpr int kTinCan = 201;
constexpr int kMetal = 101;

class Chores : public GameTest {
 protected:
  static int Held(int item) { return ItemBagManager::Instance()->CheckItemQuantity(item); }
  // Returns a reference, so a test can set the allowance as well as read it.
  static int& RecyclingsLeft() { return Player::Instance()->_EventManager.DecompositionRemainTimes; }

  // Aims at the middle of the collider, as that is what takes the tap, and moves the camera there
  // first so that the point is on screen.
  void TapOnMap(const SceneObject& object) {
    const Vec2 point = object.FindInChildren<Collider>()->Bounds().Center();
    game.LookAt(point, 3);
    game.TapWorld(point);
  }
  // Goes as far as the recycle button. What follows, a confirmation or a question, is left to the
  // test.
  void Recycle(const char* material) {
    game.Tap("item201");
    game.Tap(material);
    game.Tap("DecompositionLayout/recycle");
  }
};

TEST_F(Chores, PickingUpAllTheLitterCompletesTheMissionAndPaysOnce) {
  game.StartPlaying();
  // A reference to the live data: the count and the mission id read further down are the current
  // ones.
  const MissionData& mission = Player::Data().missionData;
  ASSERT_EQ(mission.missionType(), MissionType::Recycle);
  // Read before the mission is completed, because claiming moves the id on to the next one.
  const PlayerItem reward = Tables().GetMissionReward(mission.CurrentMissionID);
  const SceneObject& litter = MissionViewManager::Instance()->Object();
  ASSERT_EQ(litter.ChildCount(), mission.TargetQuantities);
  game.RunFor(2);

  for (int left = litter.ChildCount(); left > 0; --left) {
    ASSERT_EQ(mission.TargetQuantities, left);
    // The second tap hits a piece that has already been picked up. The assertion at the top of the
    // loop shows that it counted once: with three pieces, the next round must find 2 left and not
    // 1.
    TapOnMap(litter.Child(0));
    TapOnMap(litter.Child(0));
    // Gives the piece time to disappear, so that the first child is the next one.
    game.RunFor(0.6f);
  }
  EXPECT_EQ(game.TextOf("MissionText"), Localize(Text::MissionComplete));
  game.Tap("RewardButton");
  EXPECT_EQ(Held(reward.id), reward.quantity);
  EXPECT_EQ(mission.CurrentMissionID, 2);
}

TEST_F(Chores, ATicketEndsTheWaitForAMission) {
  game.StartPlaying([] { Player::Data().ItemBag[Item::AdSkip] = 1; });
  Player::Data().missionData.StoredMissionCount = 0;
  // A tick stands for 1.5 seconds: 400 ticks are 600 seconds, displayed as 10:00.
  Player::Data().missionData.missionTicks = 400;
  UI().Open(UITAG::Mission);
  game.Frame();
  EXPECT_EQ(game.TextOf("MissionTime"), "10:00");
  game.Tap("NoMissionButton");
  game.Tap("CancelButton");
  game.Tap("yesButton");
  // The ticket brings the next mission at once and is spent on it.
  EXPECT_EQ(Player::Data().missionData.CurrentMissionID, 2);
  EXPECT_EQ(Held(Item::AdSkip), 0);
}

TEST_F(Chores, TheWaitForAMissionWritesNoTimeOnceItIsOver) {
  game.StartPlaying();
  // Holds the game's own updates, so the ticks keep the values set here.
  Player::Instance()->setPauseUpdate(true);
  MissionData& missions = Player::Data().missionData;
  missions.StoredMissionCount = 0;
  missions.missionTicks = 0;
  UI().Open(UITAG::Mission);
  game.Frame();
  // With no ticks left, nothing is written, not even 00:00.
  EXPECT_EQ(game.TextOf("MissionTime"), "");

  // Two ticks are 3 seconds. When they drop to 0 afterwards, the label keeps this last text.
  missions.missionTicks = 2;
  game.Frame();
  EXPECT_EQ(game.TextOf("MissionTime"), "00:03");
  missions.missionTicks = 0;
  game.Frame();
  EXPECT_EQ(game.TextOf("MissionTime"), "00:03");
}

TEST_F(Chores, TheDailyGiftComesOnceADay) {
  game.StartPlaying();
  // The row has to pay an item that goes into the bag, as the bag is where the gift is checked.
  const DailyRewardsTableData& row =
      *std::ranges::find_if(Tables()._DailyRewardsTable, [](const auto& each) { return each.itemID < 9000; });
  Player::Data().LoginRewardsDays = row.id;
  // Looked up anew on each call, since a restart may replace the scene and leave a kept pointer
  // behind.
  const auto gift = [] { return Scene::Current().Root().Find("DailyGift/gift"); };
  TapOnMap(*gift());
  game.Tap("claim");
  EXPECT_EQ(Held(row.itemID), row.quantity);

  // A restart on the same day must not offer the gift again; one a day later must.
  game.Restart();
  EXPECT_FALSE(gift()->IsActive());
  game.Restart(std::chrono::days{1});
  EXPECT_TRUE(gift()->IsActive());
}

TEST_F(Chores, TheCalendarWrapsAfterAHundredDays) {
  game.Launch();
  // Two days before day 2 there was no day yet. Day 101 is in the second round, and two days
  // before it came row 99 of the first.
  EXPECT_EQ(LoginCalendar(2).RowOfDaysAgo(2), std::nullopt);
  EXPECT_EQ(LoginCalendar(101).RowOfDaysAgo(2), 99);
  // Day 200 is row 100 and not row 0; the day after starts again at 1.
  EXPECT_EQ(LoginCalendar(200).row, 100);
  EXPECT_EQ(LoginCalendar(200).TomorrowsRow(), 1);
  const LoginCalendar::BigDay big = *LoginCalendar(99).NextBigDay();
  // From day 99 the next big day falls into the following round, so a row of 7, say, would mean
  // day 107.
  EXPECT_EQ(big.day, 100 + big.row);
}

TEST_F(Chores, RecyclingPaysTheMaterialOrEnergyAndUsesTheAllowance) {
  game.StartPlaying([] { Player::Data().ItemBag = {{kTinCan, 3}, {Item::AdSkip, 1}}; });
  // One recycling is left: the first is covered by it, and the second has to ask for the ticket.
  RecyclingsLeft() = 1;
  UI().Open(UITAG::DecompositionPanel);
  Recycle("Metal");
  game.Tap("confirm");
  EXPECT_GT(Held(kMetal), 0);
  game.Tap("resultPopup/done");

  const float energy = Player::Data().Energy();
  Recycle("Leather");
  EXPECT_EQ(game.TextOf("TextPopUp/content"), Localize(Text::AskRecycleForTicket));
  game.Tap("yesButton");
  game.Tap("confirm");
  // At least this much, since energy may also come in by itself meanwhile.
  EXPECT_GE(Player::Data().Energy(), energy + 10'000);
  EXPECT_EQ(Held(kTinCan), 1);
  // The recycling paid for with the ticket does not take the allowance below 0.
  EXPECT_EQ(RecyclingsLeft(), 0);
}

TEST_F(Chores, RecyclingAsksForAnItemThenAMaterialAndTheAnswerMustBeGiven) {
  game.StartPlaying([] { Player::Data().ItemBag[kTinCan] = 1; });
  UI().Open(UITAG::DecompositionPanel);
  // The rounds build on each other: the item chosen in the second one stays chosen when the
  // material is tapped after the loop.
  for (const auto& [choice, question] :
       {std::pair{"", Text::RecycleChooseItem}, {"item201", Text::RecycleChooseMaterial}}) {
    if (*choice) game.Tap(choice);
    game.Tap("DecompositionLayout/recycle");
    EXPECT_EQ(game.TextOf("TextPopUp/content"), Localize(question));
    EXPECT_FALSE(game.IsShown("TextPopUp/noButton"));
    // A tap beside the popup must not dismiss it; only its one button does.
    game.TapScreen({5, 400});
    EXPECT_TRUE(game.IsShown("TextPopUp"));
    game.Tap("TextPopUp/yesButton");
    EXPECT_FALSE(game.IsShown("TextPopUp"));
    EXPECT_FALSE(game.IsShown("confirmPopup"));
  }
  game.Tap("Metal");
  game.Tap("DecompositionLayout/recycle");
  EXPECT_TRUE(game.IsShown("confirmPopup"));
  EXPECT_EQ(Held(kTinCan), 1);
  // Neither the questions nor the open confirmation have used anything up. Only confirming does.
  EXPECT_EQ(RecyclingsLeft(), 3);
}

TEST_F(Chores, RecyclingWhatTheBagNoLongerHoldsCostsNothing) {
  game.StartPlaying([] { Player::Data().ItemBag[kTinCan] = 1; });
  UI().Open(UITAG::DecompositionPanel);
  Recycle("Metal");
  // The can goes while the confirmation is open, so the holding has to be checked again when it is
  // confirmed.
  Player::Data().ItemBag[kTinCan] = 0;
  game.Tap("confirm");
  EXPECT_EQ(RecyclingsLeft(), 3);
  EXPECT_EQ(Held(kMetal), 0);
}

TEST_F(Chores, CraftingTakesTheMaterialsAndKeepsTheBook) {
  game.StartPlaying([] {
    Player::Data().ItemBag[Item::SnowmanManual] = 1;
    // Exactly enough for one product, so the second attempt must be refused for lack of materials
    // while the book is still there.
    for (const PlayerItem& material : RecipeOfBook(Item::SnowmanManual).CombinationList)
      Player::Data().ItemBag[material.id] = material.quantity;
  });
  UI().Open(UITAG::DecompositionPanel);
  game.Tap("craftTab");
  game.Tap("book2011");
  game.Tap("RecipeLayout/craft");
  game.Tap("ProductLayout/done");
  game.Tap("book2011");
  game.Tap("RecipeLayout/craft");
  EXPECT_EQ(game.TextOf("TextPopUp/content"), Localize(Text::NotEnoughMaterials));
  // One product from two attempts: the refused one made nothing.
  EXPECT_EQ(Held(Item::Snowman), 1);
  EXPECT_EQ(Held(Item::Carrot), 0);
  EXPECT_EQ(Held(Item::SnowmanManual), 1);
}

TEST_F(Chores, TheSingleRecipeScreenCraftsItsProduct) {
  game.StartPlaying([] {
    for (const auto [id, quantity] : RecipeOfBook(Item::SnowmanManual).CombinationList)
      Player::Data().ItemBag[id] = quantity;
    Player::Data().ItemBag[Item::SnowmanManual] = 1;
  });
  // This screen has no list of books, so it has to be told which recipe to show.
  UI().Open<UICombinePanel>(UITAG::UICombination).UpdateUI(Item::SnowmanManual);
  game.Tap("craft");
  EXPECT_EQ(Held(Item::Snowman), 1);
  EXPECT_EQ(Held(Item::Carrot), 0);
}

}  // namespace
}  // namespace pallidora
