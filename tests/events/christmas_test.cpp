#include "core/items/item_bag_manager.h"
#include "core/startup/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/world/camera.h"
#include "events/campaigns/christmas/elf_object.h"
#include "events/campaigns/christmas/holiday_creature.h"
#include "events/campaigns/christmas/xmas_event_manager.h"
#include "events/campaigns/gift_messenger.h"
#include "foundation/text/localize.h"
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
  static Vec2 Sleigh() { return Santa().Object().Find("figure")->Position(); }

  bool SantaSetsOffWithin(int seconds) {
    for (int second = 0; second < seconds && !Santa().IsFlying(); ++second) game.RunFor(1, 0.25f);
    return Santa().IsFlying();
  }

  void CatchSanta() {
    ASSERT_TRUE(SantaSetsOffWithin(32));
    game.RunFor(5, 0.25f);
    game.LookAt(Sleigh());
    game.TapWorld(Sleigh());
  }

  static void Stock(const HolidayCreature& creature) {
    for (const PlayerItem& need : creature.Needs()) Give(need.id, need.quantity);
  }

  void OpenPage(int page) {
    UI().Open(UITAG::Xmas);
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
    for (; Santa().IsFlying(); game.Frame({}, 0.1f))
      secondsInView += Camera::Main().Visible().Contains(Sleigh()) * 0.1f;
    EXPECT_GT(secondsInView, 1.5f) << place.x;
  }
}

TEST_F(ChristmasTest, SantaGivesOneGiftAFlightAndNineADay) {
  game.StartPlaying();
  CatchSanta();
  game.TapWorld(Sleigh());
  EXPECT_EQ(InBag(Item::XmasGift), 1);
  game.RunFor(1.5f);
  EXPECT_NE(UI().EffectLayer().FindInChildren<GainEffectIcon>(), nullptr);
  EXPECT_FALSE(SantaSetsOffWithin(25));
  EXPECT_EQ(Record().GiftPerDay, 8);

  Record().GiftPerDay = 1;
  CatchSanta();
  game.Restart(1h);
  EXPECT_EQ(InBag(Item::XmasGift), 2);
  EXPECT_FALSE(SantaSetsOffWithin(40));

  game.Restart(24h);
  EXPECT_TRUE(SantaSetsOffWithin(17));
}

TEST_F(ChristmasTest, SantaStaysAwayOutsideHisSeasonAndFromANewRecordOnTheFirst) {
  for (const DateTime day : {MakeDateTime(2021, 12, 15, 12), MakeDateTime(2022, 1, 1, 12)}) {
    game.clock.Set(day);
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
  const CountMap before = Player::Data().ItemBag;
  game.Tap("openGift");
  game.Settle();
  EXPECT_EQ(InBag(Item::XmasGift), 1);
  EXPECT_GT(Player::Data().ItemBag.size(), before.size());
  EXPECT_EQ(game.TextOf("GiftCount"), "X 1");
}

TEST_F(ChristmasTest, CombiningNamesWhatIsMissingThenMakesTheCreatureAndStartsPlacingIt) {
  game.StartPlaying([] { GrowHomeFor(Tables()._ItemTable.at(kHedgehog.product).AnimalTableID); });
  OpenPage(0);
  for (const PlayerItem& need : kHedgehog.Needs()) {
    Give(need.id, need.quantity - 1);
    game.Tap("Hedgehog/combine");
    EXPECT_EQ(Message(), Localize(Text::NotEnoughOfItem, ItemName(need.id)));
    Give(need.id, 1);
  }
  game.Tap("Hedgehog/combine");
  game.RunFor(2);
  for (const PlayerItem& need : kHedgehog.Needs()) EXPECT_EQ(InBag(need.id), need.id == kHedgehog.recipe ? 1 : 0);
  EXPECT_FALSE(UI().IsShown(UITAG::Xmas));
  EXPECT_EQ(GameController::Instance()->CurrentControlState(), ControlState::ECS_RecoverAnimal);
  EXPECT_EQ(GameController::Instance()->ControlParameter, kHedgehog.product);

  game.Restart();
  OpenPage(0);
  EXPECT_TRUE(game.IsShown("HedgehogReviveButton"));
  Give(kHedgehog.product, -1);
  game.Tap("Xmas/close");
  OpenPage(0);
  EXPECT_TRUE(game.IsShown("HedgehogCompositionPanel"));
}

TEST_F(ChristmasTest, TheStegosaurusWaitsInTheBagUntilItsIslandOpens) {
  game.StartPlaying();
  Stock(kStegosaurus);
  OpenPage(2);
  game.Tap("Stegosaurus/combine");
  game.RunFor(2);
  EXPECT_EQ(Message(), Localize(Text::PrehistoryLocked));
  game.Tap("Stegosaurus/revive");
  EXPECT_EQ(Message(), Localize(Text::PrehistoryLocked));
  EXPECT_EQ(InBag(kStegosaurus.product), 1);

  Player::Data().PrehistoryPurcahsed = true;
  game.Tap("Stegosaurus/revive");
  EXPECT_FALSE(UI().IsShown(UITAG::Xmas));
}

TEST_F(ChristmasTest, DecorationsAreSoldOneAtATimeToThoseWhoCanPay) {
  game.StartPlaying([] { Player::Data().GameCoin = 3; });
  OpenPage(4);
  game.Tap("XmasTree/buy");
  game.Tap("yesButton");
  game.Settle();
  EXPECT_EQ(game.TextOf("XmasTreeCount"), "x 1");
  EXPECT_EQ(game.platform.analytics.Count(AnalyticsEvent::SpendDiamonds("BuyXmasForestTree", 3, 0)), 1);

  game.Tap("XmasTree/buy");
  EXPECT_FALSE(UI().IsShown(UITAG::TextPopUp));

  game.Tap("XmasFlower/buy");
  game.Tap("yesButton");
  EXPECT_EQ(Message(), Localize(Text::NotEnoughDiamonds));
  EXPECT_EQ(InBag(Item::XmasFlower), 0);
}

TEST_F(ChristmasTest, TheElfUsesOneSpiritStartlesTheNeighboursAndWakesOnlyAFigure) {
  game.StartPlaying();
  Give(Item::Ghost, 2);
  TileGround& tile = *Player::Instance()->GetTileByCoordinate(10, 5);
  const MonsterRef neighbour = Settle(*tile.GetNearGrounds().front());
  Settle(*Player::Instance()->GetTileByCoordinate(14, 5));
  std::vector<MonsterRef> startled;
  Player::Instance()->CreatureStartled.Connect(&UI(), [&](MonsterRef creature) { startled.push_back(creature); });
  std::vector<int> woken;
  XmasEventManager::Instance()->FigureWoken.Connect(
      &UI(), [&](TileGround&, DecorationKey, int species, int) { woken.push_back(species); });

  constexpr int kSnowman = 68;
  for (const int figure : {0, kSnowman}) {
    const Handle<SceneObject> elf = Place("DecorationPrefab/Elf", tile);
    elf->Get<ElfObject>().Init(tile, nullptr, figure, 0);
    elf->Get<Animator>().SetTrigger(figure ? "HasSnowman" : "NotHasSnowman");
    game.RunUntil([&] { return !elf; });
  }
  EXPECT_EQ(InBag(Item::Ghost), 0);
  EXPECT_THAT(startled, testing::ElementsAre(neighbour, neighbour));
  EXPECT_THAT(woken, testing::ElementsAre(kSnowman));
}

}  // namespace
}  // namespace pallidora
