/*
 * Plays through the Christmas season in a running game: catching Santa, opening gifts, combining
 * creatures, buying decorations and sending out the elf. The fixture sets the clock to the middle
 * of the season before a test starts the game, and its helpers then act through taps and time as a
 * player would. Tests stock the bag or alter the record directly where earning things would take
 * too long. Restarts in between show what the save keeps.
 */
#include "core/items/item_bag_manager.h"
#include "engine/world/camera.h"
#include "events/campaigns/christmas/elf_object.h"
#include "events/campaigns/christmas/holiday_creature.h"
#include "events/campaigns/christmas/xmas_event_manager.h"
#include "events/campaigns/gift_messenger.h"
#include "foundation/species_ids.h"
#include "foundation/text/localize.h"
#include "map/creatures/monster_view_manager.h"
#include "support/season_test.h"
#include "ui/framework/gain_effect_area.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

using namespace std::chrono_literals;

const HolidayCreature& kHedgehog = kHolidayCreatures[0];
const HolidayCreature& kStegosaurus = kHolidayCreatures[2];

class ChristmasTest : public SeasonTest {
 protected:
  ChristmasTest() { game.clock.Set(MakeDateTime(2021, 12, 24, 12)); }

  static GiftMessenger& Santa() { return *XmasEventManager::Instance()->Santa; }
  // The position is that of the figure below the messenger's object, not of the object itself.
  static Vec2 Sleigh() { return Santa().Object().Find("figure")->Position(); }

  // Waits one second at a time and stops as soon as Santa flies, so a flight already under way
  // returns true at once.
  bool SantaSetsOffWithin(int seconds) {
    for (int second = 0; second < seconds && !Santa().IsFlying(); ++second) game.RunFor(1, 0.25f);
    return Santa().IsFlying();
  }

  void CatchSanta() {
    game.LookAt(Meadow().Object().Position());
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(SantaSetsOffWithin(32));
    // Waits until the sleigh has passed to the left of the view's centre, so that it is well into
    // its flight when tapped.
    game.RunUntil([] { return Sleigh().x < Camera::Main().Position().x; });
    game.LookAt(Sleigh());
    game.TapWorld(Sleigh());
  }

  void SendElfTo(Vec2 point) {
    UseAt(Item::Ghost, point);
    // The handle turns empty when the elf is gone, which is how the wait below knows that its
    // errand is over.
    const Handle<ElfObject> elf = Scene::Current().Root().FindInChildren<ElfObject>();
    ASSERT_TRUE(elf);
    game.RunUntil([&] { return !elf; });
  }

  // Gives exactly one set of what the creature needs, on top of what the bag already holds.
  static void Stock(const HolidayCreature& creature) {
    for (const PlayerItem& need : creature.Needs()) Give(need.id, need.quantity);
  }

  // Pages count from 0, so page 0 needs no turn.
  void OpenPage(int page) {
    game.Tap("XmasLayoutButton");
    for (int turn = 0; turn < page; ++turn) game.Tap("Xmas/nextPage");
    game.RunFor(1);
  }

  // Reads the message box and closes it.
  std::string Message() {
    game.Settle();
    const std::string text = game.TextOf("TextPopUp/content");
    game.PressBack();
    game.Settle();
    return text;
  }
};

TEST_F(ChristmasTest, SantaCrossesTheViewWhereverThePlayerLooks) {
  game.StartPlaying();
  for (const Vec2 place : {Vec2{3, 3}, Vec2{21, 12}, Vec2{58, 20}}) {
    game.LookAt(place, 6);
    ASSERT_TRUE(SantaSetsOffWithin(17));
    float secondsInView = 0;
    // Adds a tenth of a second for each step in which the sleigh is inside the view, so the sum is
    // the time it could be seen in this flight.
    for (; Santa().IsFlying(); game.Frame({}, 0.1f))
      secondsInView += Camera::Main().Visible().Contains(Sleigh()) * 0.1f;
    EXPECT_GT(secondsInView, 1.5f) << place.x;
  }
}

TEST_F(ChristmasTest, SantaGivesOneGiftAFlightAndNineADay) {
  game.StartPlaying();
  CatchSanta();
  // A second tap in the same flight must not give a second gift.
  game.TapWorld(Sleigh());
  EXPECT_EQ(InBag(Item::XmasGift), 1);
  game.RunFor(1.5f);
  EXPECT_NE(UI().EffectLayer().FindInChildren<GainEffectIcon>(), nullptr);
  EXPECT_FALSE(SantaSetsOffWithin(25));
  EXPECT_EQ(Record().GiftPerDay, 8);

  // Leaves one gift for the day instead of catching Santa eight more times.
  Record().GiftPerDay = 1;
  CatchSanta();
  // One hour later it is still the same day, so the restart must not bring back the gifts already
  // used.
  game.Restart(1h);
  EXPECT_EQ(InBag(Item::XmasGift), 2);
  EXPECT_FALSE(SantaSetsOffWithin(40));

  // A day later the count starts afresh and Santa flies again.
  game.Restart(24h);
  EXPECT_TRUE(SantaSetsOffWithin(17));
}

TEST_F(ChristmasTest, SantaStaysAwayOutsideHisSeasonAndFromANewRecordOnTheFirst) {
  for (const DateTime day : {MakeDateTime(2021, 12, 15, 12), MakeDateTime(2022, 1, 1, 12)}) {
    game.clock.Set(day);
    // The first round starts the game and the second restarts it with the clock moved on, so the
    // same save is used for both dates.
    game.IsRunning() ? game.Restart() : game.StartPlaying();
    EXPECT_FALSE(SantaSetsOffWithin(20));
  }
}

TEST_F(ChristmasTest, AGiftOpensIntoAPrize) {
  game.StartPlaying();
  OpenPage(0);
  game.Tap("openGift");
  EXPECT_EQ(Message(), Localize(Text::NotEnoughOfItem, ItemName(Item::XmasGift)));

  Give(Item::XmasGift, 2);
  // The bag is copied before the gift is opened, so that the gain can be worked out afterwards.
  const CountMap bag = Player::Data().ItemBag;
  const float energy = Player::Data().Energy();
  game.Tap("openGift");
  game.Settle();
  EXPECT_EQ(InBag(Item::XmasGift), 1);
  EXPECT_EQ(game.TextOf("GiftCount"), "X 1");
  // The prize is announced with its count.
  int gained = 0;
  // The prize may be an item or energy. Whatever the bag has gained is added up, leaving out the
  // gift that was spent, and an item not held before counts from 0.
  for (const auto& [id, count] : Player::Data().ItemBag) {
    if (id != Item::XmasGift) gained += count - (bag.contains(id) ? bag.at(id) : 0);
  }
  // With nothing new in the bag, the prize must have been energy.
  if (gained == 0) gained = static_cast<int>(Player::Data().Energy() - energy);
  ASSERT_GT(gained, 0);
  EXPECT_EQ(game.TextOf("RewardPopup/ItemCount"), fmt::format("X {}", gained));
}

TEST_F(ChristmasTest, ThePanelIsNotNamedAfterAnyCampaignOfTheTable) {
  game.StartPlaying();
  UI().Open(UITAG::Xmas);
  const std::string title = game.TextOf("Xmas/windowTitle");
  for (const EventControlTableData& campaign : Tables()._EventControlTable)
    EXPECT_NE(Localize(campaign.EventNameTID), title) << campaign.id;
}

TEST_F(ChristmasTest, CombiningNamesWhatIsMissingThenMakesTheCreatureToPlace) {
  constexpr int kSpecies = 1;
  game.StartPlaying([] { GrowHomeFor(kSpecies); });
  game.LookAt(Meadow().Object().Position());
  OpenPage(0);
  for (const PlayerItem& need : kHedgehog.Needs()) {
    // Gives one fewer than needed, so the message must name this item. It works because the items
    // before it in the list are complete by then, and what is missing is named in list order.
    Give(need.id, need.quantity - 1);
    game.Tap("Hedgehog/combine");
    EXPECT_EQ(Message(), Localize(Text::NotEnoughOfItem, ItemName(need.id)));
    Give(need.id, 1);
  }
  game.Tap("Hedgehog/combine");
  game.RunFor(2);
  // All the materials are used up except the recipe, which stays in the bag.
  for (const PlayerItem& need : kHedgehog.Needs()) EXPECT_EQ(InBag(need.id), need.id == kHedgehog.recipe ? 1 : 0);
  EXPECT_FALSE(UI().IsShown(UITAG::Xmas));

  // The panel has closed to let the creature be placed, and this tap chooses the meadow for it.
  game.TapWorld(Meadow().Object().Position());
  game.Tap("yesButton");
  ASSERT_TRUE(Meadow().HasMonster(kSpecies));
  EXPECT_EQ(Meadow().GetMonsterData(kSpecies)->_ViewIndex, 1);

  game.Restart();
  EXPECT_TRUE(Record().IsHedgehogComplete);
  OpenPage(0);
  EXPECT_TRUE(game.IsShown("HedgehogCompositionPanel"));
}

TEST_F(ChristmasTest, TheStegosaurusWaitsInTheBagUntilItsIslandOpens) {
  game.StartPlaying();
  Stock(kStegosaurus);
  OpenPage(2);
  game.Tap("Stegosaurus/combine");
  game.RunFor(2);
  // Combining succeeds even with the island locked: the message comes up, but the finished
  // creature is in the bag, as the count below shows.
  EXPECT_EQ(Message(), Localize(Text::PrehistoryLocked));
  game.Tap("Stegosaurus/revive");
  EXPECT_EQ(Message(), Localize(Text::PrehistoryLocked));
  EXPECT_EQ(InBag(kStegosaurus.product), 1);

  Player::Data().PrehistoryPurcahsed = true;
  game.Tap("Stegosaurus/revive");
  // The window closes now because the creature is to be placed on the map.
  EXPECT_FALSE(UI().IsShown(UITAG::Xmas));
}

TEST_F(ChristmasTest, DecorationsAreSoldOneAtATimeToThoseWhoCanPay) {
  // Three is exactly the price of the tree, so nothing is left after the first purchase.
  game.StartPlaying([] { Player::Data().GameCoin = 3; });
  OpenPage(4);
  game.Tap("XmasTree/buy");
  game.Tap("yesButton");
  game.Settle();
  EXPECT_EQ(game.TextOf("XmasTreeCount"), "x 1");
  EXPECT_EQ(game.platform.analytics.Count(AnalyticsEvent::SpendDiamonds("BuyXmasForestTree", 3, 0)), 1);

  game.Tap("XmasTree/buy");
  // Once the tree is owned, a second try does not even ask for confirmation.
  EXPECT_FALSE(UI().IsShown(UITAG::TextPopUp));

  game.Tap("XmasFlower/buy");
  game.Tap("yesButton");
  // The flower is not owned, so the question does come up, and the purchase fails only after it is
  // confirmed.
  EXPECT_EQ(Message(), Localize(Text::NotEnoughDiamonds));
  EXPECT_EQ(InBag(Item::XmasFlower), 0);
}

TEST_F(ChristmasTest, TheElfUsesOneSpiritAndStartlesTheNeighbours) {
  game.StartPlaying();
  Give(Item::Ghost, 2);
  const MonsterRef neighbour = Settle(*Meadow().GetNearGrounds().front());
  // The second creature lives away from the meadow and must not be startled, which shows that the
  // elf disturbs only those near its target.
  Settle(*Player::Instance()->GetTileByCoordinate(14, 5));
  std::vector<MonsterRef> startled;
  // Connected before the elf is sent, since a creature startled earlier would not be recorded.
  Player::Instance()->CreatureStartled.Connect(&UI(), [&](MonsterRef creature) { startled.push_back(creature); });

  SendElfTo(Meadow().Object().Position());
  EXPECT_EQ(InBag(Item::Ghost), 1);
  EXPECT_THAT(startled, testing::ElementsAre(neighbour));
  // Startled creatures stay: both are still counted.
  EXPECT_EQ(Player::Instance()->CountMonsters(), 2);
}

TEST_F(ChristmasTest, TheElfWakesASnowmanAndTheStatue) {
  constexpr int kSnowFigure = 321;
  game.StartPlaying([] {
    const Vec3 place = Meadow().Object().Position();
    const CustomVector3 spot{place.x, place.y, place.y};
    Player::Data().Decorations[std::make_shared<CustomVector3>(spot)] = {.ItemID = kSnowFigure, .Coordinate = spot};
    Player::Data().PrehistoryPurcahsed = true;
  });
  Give(Item::Ghost, 2);

  // The elf goes to the ground beside the meadow, not to the figure itself, and still wakes it.
  // The creature then lives in the meadow, and the decoration it was made from is gone.
  SendElfTo(Meadow().GetNearGrounds().front()->Object().Position());
  EXPECT_TRUE(Meadow().HasMonster(Tables()._ItemTable.at(kSnowFigure).AnimalTableID));
  EXPECT_TRUE(Player::Data().Decorations.empty());

  SendElfTo(MonsterViewManager::Instance()->GetWorldMapMonsterPos(Species::Moai));
  EXPECT_EQ(Player::Instance()->GetMonsterCount(Species::Moai), 1);
  // Each of the two errands has used one spirit.
  EXPECT_EQ(InBag(Item::Ghost), 0);
}

}  // namespace
}  // namespace pallidora
