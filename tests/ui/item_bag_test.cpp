/*
 * Checks the item bag from both ends: what using an item from it leads to, and how gifts, draws
 * and rewards reach it and are announced. Most tests put items into the player's data, use one
 * through the bag screen, then compare the bag, the map tool in hand and the open screens with
 * what they were. Items that work on the map close the bag and set a control state, which a tap on
 * a tile or creature then completes. Some tests restart the game at the end, to show that the
 * result was saved and not just displayed.
 */
#include "engine/widgets/label.h"
#include "events/visitors/event_view_manager.h"
#include "map/decorations/decoration_view_manager.h"
#include "map/tiles/world_map_grid.h"
#include "support/shop_test.h"
#include "ui/framework/ui_page_view.h"
#include "ui/screens/rewards/ui_gacha_page.h"
#include "ui/screens/rewards/ui_reward_popup.h"

namespace pallidora {
namespace {

using ItemBagTest = ShopTest;

// Takes the id from the first row of that type. The table must have such a row, since the search
// result is used unchecked.
int FirstItemOf(ItemFunctionType type) {
  return std::ranges::find(Tables()._ItemTable, type, &ItemTableData::FunctionType)->id;
}

TEST_F(ItemBagTest, PagesCountOnlyWhatIsShown) {
  Data().ItemBag = {{Item::XmasFlower, 1}, {Item::Wood, 0}};
  for (int id = 0; id < 30; ++id) Data().ItemBag[id] = 1;
  // With fifteen cells to a page, thirty visible items fill two pages exactly. The Wood given at
  // the end of the first round is one more and starts a third page; its earlier entry with a count
  // of 0 must not have done so.
  for (const int pages : {2, 3}) {
    const BasicUIController& bag = UI().Open(UITAG::ItemBag);
    game.RunFor(1);
    const UIPageView& view = *bag.Object().FindInChildren<UIPageView>();
    EXPECT_EQ(view.PageCount(), pages);
    EXPECT_EQ(view.Page(1).ChildCount(), 15);
    Give(Item::Wood);
  }
  // The item lies on a later page, and the wait lets the page turn finish before the tap. An item
  // without a use of its own still shows its name, but no button.
  game.Tap("ItemBag/nextPage");
  game.RunFor(1);
  game.Tap(fmt::format("item{}", Item::AdSkip));
  EXPECT_EQ(game.TextOf("itemName"), ItemName(Item::AdSkip));
  EXPECT_FALSE(game.IsShown("useButton"));
}

TEST_F(ItemBagTest, TheLastGiftOpensOnceAndLeavesItsPrize) {
  Data().ItemBag = {{Item::XmasGift, 1}};
  UseFromBag(Item::XmasGift);
  game.Tap("RewardPopup/confirm");
  EXPECT_FALSE(game.IsShown("item2012"));
  // A copy, so the comparison at the end catches any change made by the second attempt.
  const CountMap held = Data().ItemBag;
  // An entry can stay in the map with a count of 0, and its cell has to be hidden then.
  for (const auto& [id, count] : held) EXPECT_EQ(game.IsShown(fmt::format("item{}", id)), count > 0) << id;

  // The used-up gift is still the chosen item, so the button can be pressed again. It must refuse
  // without opening anything or taking the count below 0.
  game.Tap("useButton");
  Answer(Localize(Text::NotEnoughOfItem, ItemName(Item::XmasGift)));
  EXPECT_EQ(Data().ItemBag, held);
}

TEST_F(ItemBagTest, AnItemLeadsToItsScreenOrItsTool) {
  using enum ItemFunctionType;
  // These items open a screen in place of the bag. Back closes it, so that the next round starts
  // without it.
  for (const auto& [type, screen] :
       {std::pair{Conch, UITAG::EventSelect}, {CombinationBook, UITAG::DecompositionPanel}}) {
    Give(FirstItemOf(type));
    UseFromBag(FirstItemOf(type));
    EXPECT_EQ(UI().CurrentOpenedNormalUI, screen);
    game.PressBack();
  }
  for (const auto& [type, mode] : {std::pair{Cleaner, ControlState::ECS_ControlCleaner},
                                   {Poison, ControlState::ECS_Poison},
                                   {Decoration, ControlState::ECS_DecorationObject}}) {
    Give(FirstItemOf(type));
    UseFromBag(FirstItemOf(type));
    // Of the three tools, only the decoration shows a hint first, which has to be answered before
    // going on.
    if (type == Decoration) Answer(Localize(Text::DecorationHint));
    EXPECT_EQ(Mode(), mode);
    EXPECT_FALSE(UI().IsShown(UITAG::ItemBag));
    // Puts the tool down again, as the rounds share one game.
    LeaveMapTool();
  }
}

TEST_F(ItemBagTest, StoredGenesBringTheCreatureBackOnlyWhereItCanLive) {
  const MonsterTableData& hedgehog = Tables().GetMonsterTableByID(kHedgehog);
  // Tries one water level after another, each a little above a rank, until the creature can live
  // here. The check comes before the change, so the level set last is judged only by the assertion
  // after the loop.
  for (const int water : Meadow().GetWaterRankArray()) {
    if (Meadow().Suits(hedgehog)) break;
    Meadow().SetWater(water + 10);
    Meadow().changeGround();
  }
  // Brings the food up to date with the changed ground. Without enough left over for one more
  // hedgehog, the tile could refuse the creature for a reason this test is not about.
  Meadow().FoodUpdate();
  ASSERT_TRUE(Meadow().Suits(hedgehog));
  ASSERT_GT(Meadow().GetRestFoodOnGround(), hedgehog.Food);
  const int genes = ItemBagManager::TranslateCreatureToItem(kHedgehog, 0);
  // Counts effects by name among the children of the event views, so a missing effect and a
  // doubled one both fail.
  const auto effects = [](std::string_view name) {
    return std::ranges::count(EventViewManager::Instance()->Object().Children(), name, &SceneObject::Name);
  };
  const MonsterView& donor = Spawn(kHedgehog, Tile(9, 5));
  // The record is held apart from its view, to ask later whether the creature is still alive.
  const MonsterRef donorRecord = donor._monsterData;
  LetCreaturesSettle();
  Give(Item::DnaBottle);
  const int stored = Data().UsedDNAStore;

  UseFromBag(Item::DnaBottle);
  EXPECT_EQ(Mode(), ControlState::ECS_ControlStoreDNA);
  EXPECT_FALSE(UI().IsShown(UITAG::ItemBag));
  game.LookAt(PlaceOf(donor.Reaction()));
  TapCreature(donor);
  // The question follows the tap with a delay, so the test waits for it, for up to a second.
  game.RunUntil([] { return UI().IsShown(UITAG::TextPopUp); }, 1);
  game.Tap("yesButton");
  EXPECT_EQ(InBag(genes), 1);
  EXPECT_EQ(InBag(Item::DnaBottle), 0);
  EXPECT_EQ(Data().UsedDNAStore, stored + 1);
  EXPECT_EQ(Mode(), ControlState::ECS_None);
  EXPECT_EQ(effects("DnaStore"), 1);

  // The donor lives on: its genes are a copy. A tile that does not suit it takes no tap.
  EXPECT_FALSE(donorRecord->isDead());
  UseFromBag(genes);
  ASSERT_EQ(Mode(), ControlState::ECS_RecoverAnimal);
  // The grid marks where the genes can be used: the meadow is shown, the donor's own tile is not.
  EXPECT_TRUE(WorldMapGrid::Instance()->IsCellShown(Meadow()._AreaTag));
  EXPECT_FALSE(WorldMapGrid::Instance()->IsCellShown(Tile(9, 5)._AreaTag));
  TapTile(Tile(9, 5));
  game.Settle();
  EXPECT_FALSE(UI().IsShown(UITAG::TextPopUp));
  // A refused tap costs nothing: the tool stays in hand and the genes can still be placed.
  EXPECT_EQ(Mode(), ControlState::ECS_RecoverAnimal);

  TapTile(Meadow());
  Answer(Localize(Text::AskRecover, Localize(Text::CreatureName(kHedgehog))));
  game.RunFor(1);
  EXPECT_TRUE(Meadow().HasMonster(kHedgehog));
  EXPECT_EQ(InBag(genes), 0);
  EXPECT_EQ(Mode(), ControlState::ECS_None);
  EXPECT_EQ(effects("DnaRecover"), 1);
  // After loading, the donor and the recovered creature make two, and the spent genes have not
  // come back.
  game.Restart();
  EXPECT_EQ(Player::Instance()->GetMonsterCount(kHedgehog), 2);
  EXPECT_EQ(InBag(genes), 0);
}

TEST_F(ItemBagTest, BackTakesUpADecorationBeingPlacedAndKeepsItsItem) {
  constexpr int kBench = 301;
  Give(kBench);
  const SceneObject& views = DecorationViewManager::Instance()->Object();
  // Other decorations may already stand on the map, so the views are compared with this count and
  // not with 0.
  const int shown = views.ChildCount();
  UseFromBag(kBench);
  Answer(Localize(Text::DecorationHint));
  ASSERT_EQ(Mode(), ControlState::ECS_DecorationObject);
  TapTile(Meadow());
  game.Settle();
  ASSERT_TRUE(UI().IsShown(UITAG::DecorationPanel));
  // The decoration being placed has a view before it is confirmed. That view must go again when
  // placing is given up.
  EXPECT_EQ(views.ChildCount(), shown + 1);

  game.PressBack();
  game.Settle();
  EXPECT_FALSE(UI().IsShown(UITAG::DecorationPanel));
  EXPECT_EQ(views.ChildCount(), shown);
  EXPECT_EQ(Mode(), ControlState::ECS_None);
  EXPECT_TRUE(game.IsShown("menu"));
  game.RunFor(3);  // for the grid to ripple away
  EXPECT_FALSE(WorldMapGrid::Instance()->IsCellShown(Meadow()._AreaTag));
  // One press of back ends the placing and must not count as a wish to quit as well.
  EXPECT_FALSE(game.platform.device.IsQuitRequested());
  game.Restart();
  EXPECT_THAT(Data().Decorations, testing::IsEmpty());
  EXPECT_EQ(InBag(kBench), 1);
}

// The first two days pay energy and diamonds, which never enter the bag; a crate is opened there.
TEST_F(ItemBagTest, TheDailyGiftPaysCurrenciesAtOnceAndACrateOneOfItsOwnPrizes) {
  using enum ItemFunctionType;
  // Returns a copy of the first row that pays an item of this type; the table must contain one.
  const auto gift = [](ItemFunctionType type) {
    return *std::ranges::find_if(Tables()._DailyRewardsTable, [type](const DailyRewardsTableData& row) {
      return Tables()._ItemTable.at(row.itemID).FunctionType == type;
    });
  };
  // Makes the given row today's unclaimed gift. The frame after it lets the box react before it is
  // looked for and tapped.
  const auto claim = [&](const DailyRewardsTableData& row) {
    Data().LoginRewardsDays = row.id;
    Data().IsGetLoginRewards = false;
    game.Frame();
    const SceneObject& box = *Scene::Current().Root().Find("DailyGift/gift");
    const Vec2 point = box.FindInChildren<Collider>()->Bounds().Center();
    game.LookAt(point, 3);
    game.TapWorld(point);
    game.Tap("claim");
    game.Settle();
  };
  const DailyRewardsTableData energy = gift(Energy), diamonds = gift(Diamond), crate = gift(Gacha);
  EXPECT_EQ(energy.id, 1);
  EXPECT_EQ(diamonds.id, 2);
  // Starting from 0, the energy afterwards is the gift itself, give or take one windmill tick that
  // may fall into the claim.
  Data().SetEnergy(0);
  claim(energy);
  EXPECT_NEAR(Data().Energy(), energy.quantity, Player::Instance()->CurrentWindmill().EnergyPerTick);
  const int coins = Data().GameCoin;
  claim(diamonds);
  EXPECT_EQ(Data().GameCoin, coins + diamonds.quantity);
  EXPECT_EQ(InBag(energy.itemID) + InBag(diamonds.itemID), 0);

  claim(crate);
  ASSERT_EQ(InBag(crate.itemID), crate.quantity);
  const CountMap before = Data().ItemBag;
  UseFromBag(crate.itemID);
  EXPECT_EQ(InBag(crate.itemID), crate.quantity - 1);
  std::vector<PlayerItem> gained;
  // Lists what has grown since the copy was taken; an id missing there counts as 0. The opened
  // crate falls by one, so its rise is -1 and it is left out.
  for (const auto& [id, count] : Data().ItemBag) {
    if (const int rise = count - (before.contains(id) ? before.at(id) : 0); rise > 0) gained.push_back({id, rise});
  }
  std::vector<PlayerItem> prizes;
  const int table = Tables()._ItemTable.at(crate.itemID).ProbabilityTableID;
  for (const ItemProbability& entry : Tables()._ProbabilityTable.at(table).probabilityList)
    prizes.push_back(entry.ItemData);
  // Exactly one kind of item may have grown, and it must equal an entry of the crate's own table.
  ASSERT_THAT(gained, testing::SizeIs(1));
  EXPECT_THAT(prizes, testing::Contains(gained[0]));
  EXPECT_TRUE(UI().IsShown(UITAG::RewardPopup));
}

TEST_F(ItemBagTest, RewardsAreAnnouncedOneByOne) {
  auto& popup = UI().GetUIController<UIRewardPopup>(UITAG::RewardPopup);
  // Both calls come before any confirmation. The later item takes the title while the amounts add
  // up: 200 + 300 make 500 energy and 3 + 0 make 3 diamonds. Each confirmation then leads to the
  // next reward.
  popup.Show({Item::Conch, 1}, 200, 3);
  popup.Show({Item::Wood, 4}, 300, 0);
  EXPECT_EQ(game.TextOf("RewardPopup/Title"), Localize(Text::YouGot, ItemName(Item::Wood)));
  EXPECT_EQ(game.TextOf("ItemCount"), "X 4");
  game.Tap("RewardPopup/confirm");
  EXPECT_EQ(game.TextOf("EnergyCount"), "X 500");
  game.Tap("RewardPopup/confirm");
  EXPECT_EQ(game.TextOf("DiamondCount"), "X 3");
  game.Tap("RewardPopup/confirm");
  EXPECT_FALSE(popup.IsShown());
}

TEST_F(ItemBagTest, EveryDrawIsUnwrappedAnewAndListsEachOfItsOwnPrizesOnceWithItsCount) {
  struct Case {
    std::vector<PlayerItem> drawn;
    std::vector<std::pair<int, std::string>> listed;
  };
  // Equal items are merged into one row: ten draws of 2 Wood give X20, and Conch 1 and 2 give X3.
  // The last case has fewer rows than the one before, so rows left over from an earlier draw would
  // show up in the count.
  for (const Case& c :
       {Case{std::vector<PlayerItem>(10, {Item::Wood, 2}), {{Item::Wood, "X20"}}},
        Case{{{Item::Conch, 1}, {Item::Wood, 3}, {Item::Conch, 2}}, {{Item::Conch, "X3"}, {Item::Wood, "X3"}}},
        Case{{{Item::Wood, 1}}, {{Item::Wood, "X1"}}}}) {
    UI().GetUIController<UIGachaPage>(UITAG::GachaPage).Init(Template("MergeEventPrefab/XmasUIGift"), c.drawn);
    game.Tap("GachaPage/gift");
    // The results appear only after the unwrapping, which each new Init has to start afresh.
    game.RunFor(1.6f);
    ASSERT_TRUE(game.IsShown("results"));
    const SceneObject& rows = *game.Find("ResultItemAnchor");
    ASSERT_EQ(rows.ChildCount(), static_cast<int>(c.listed.size()));
    for (int row = 0; row < rows.ChildCount(); ++row) {
      EXPECT_EQ(rows.Child(row).Find("Title")->Get<Label>().GetText(), ItemName(c.listed[row].first));
      EXPECT_EQ(rows.Child(row).Find("Quantity")->Get<Label>().GetText(), c.listed[row].second);
    }
    game.Tap("GachaPage/confirm");
  }
}

}  // namespace

}  // namespace pallidora
