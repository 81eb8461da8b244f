/*
 * Plays the visitors' events from the ship's offer to what it leaves on the planet, and covers the
 * tools, effects and cloud talk that share the event views. A test shapes the planet inside Start,
 * moors a ship with Moor, answers it by tapping, then lets time pass or restarts to see the
 * outcome. Player data and the event manager hold the state, and VisitorsChanged or SetViewDirty
 * makes the views follow it. References to tiles and events belong to the running game, so tests
 * that restart carry over coordinates, IDs or copies.
 */
#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/input/collider.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "engine/world/camera.h"
#include "events/visitors/event_view_manager.h"
#include "events/visitors/role.h"
#include "events/visitors/screens/ui_ship_event_layout.h"
#include "foundation/item_ids.h"
#include "foundation/tables/table_manager.h"
#include "foundation/text/language_select.h"
#include "foundation/text/localize.h"
#include "foundation/text/text_ids.h"
#include "map/cloud/cloud_manager.h"
#include "map/creatures/monster_view.h"
#include "map/creatures/monster_view_manager.h"
#include "map/map_tools.h"
#include "map/missions/mission_view_manager.h"
#include "map/tiles/world_map_grid.h"
#include "support/game_test.h"
#include "support/interface_audit.h"
#include "support/planets.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

using namespace std::chrono_literals;

constexpr int kHedgehog = 1;
constexpr int kBear = 18;
// Long waits run in steps of a tenth of a second, so 6 seconds take 60 frames.
constexpr float kCoarseFrame = 0.1f;

Player& player() { return *Player::Instance(); }
EventManager& Visitors() { return player()._EventManager; }
TileGround& Tile(int column, int row) { return *player().GetTileByCoordinate(column, row); }
int Held(int item) { return ItemBagManager::Instance()->CheckItemQuantity(item); }
void Give(int item, int count) { ItemBagManager::Instance()->UpdateBag(item, count); }
SceneObject& Views() { return EventViewManager::Instance()->Object(); }
// Names must match in full, and a missing view simply counts as 0, which lets tests check that
// something is gone.
int CountViews(std::string_view name) { return std::ranges::count(Views().Children(), name, &SceneObject::Name); }

void Moor(ShipEventType type) {
  Visitors()._CurrentShipEventType = type;
  // The cache holds what the offer is about, such as its tile or species. It is filled before the
  // signal, so that listeners find type and data in step.
  Visitors().SetCacheData(type);
  player().VisitorsChanged.Emit();
}

MonsterRef Spawn(int species, TileGround& tile) {
  const MonsterRef creature = MonsterData::CreateWithID(species, &tile);
  tile.AddMonster(creature);
  // The creature was added behind the game's back, so the signal is what tells the listeners about
  // it.
  player().CreaturesChanged.Emit();
  return creature;
}

class VisitorsTest : public GameTest {
 protected:
  void Start(const std::function<void()>& shape = {}) {
    game.StartPlaying([&] {
      // Old visitor state is cleared before shape runs, or a ship moored there would be wiped
      // again. The sun is also set first, so that shape can still turn it off.
      Visitors().ResetOnAnswer();
      Player::Data().SunAvailable = true;
      if (shape) shape();
    });
    MissionViewManager::Instance()->Object().SetActive(false);  // The first mission's litter would take taps.
  }

  void Wait(float seconds) { game.RunFor(seconds, kCoarseFrame); }

  // The tap area at or below the view of that name, while it takes taps.
  static Collider* TapAreaOf(std::string_view name) {
    // Null covers three cases alike: no such view, no collider in it, or a collider that is not
    // taking taps. Callers use this as a test of presence.
    const SceneObject* view = Views().Find(name);
    Collider* area = view ? view->FindInChildren<Collider>() : nullptr;
    return area && area->IsRunning() ? area : nullptr;
  }

  void TapAt(Vec2 point) {
    game.LookAt(point, 4);
    game.TapWorld(point);
  }

  void TapView(std::string_view name) {
    Wait(6);  // for the last ship to leave, the next to moor and the camera to rest
    ASSERT_TRUE(TapAreaOf(name)) << name;
    // The area is held by handle because its view may go away while the game runs on below.
    const Handle<Collider> area = TapAreaOf(name);
    game.LookAt(area->Bounds().Center(), 4);
    // The cloud, or whatever else crosses the sky, may be in the way.
    game.RunUntil([&] { return Collider::FrontmostAt(area->Bounds().Center()) == area.Get(); });
    // The bounds are read again, since a ship may have moved during the wait.
    TapAt(area->Bounds().Center());
    Wait(0.6f);
  }

  static bool IsShipMoored() { return TapAreaOf("TourShip") || TapAreaOf("HotelShip"); }

  void TapShip() {
    // The berth is picked before TapView does its own waiting, so a ship that has just changed
    // needs these 3 seconds to show which one it is. With neither moored, the hotel ship's name
    // goes on and TapView reports the failure.
    Wait(3);
    TapView(TapAreaOf("TourShip") ? "TourShip" : "HotelShip");
  }

  void Answer(std::string_view button) {
    TapShip();
    game.Tap(button);
    game.Settle();
  }

  void ReadResult(std::string_view view) {
    // The report opens some time after a restart, so it is waited for before its button is tapped.
    game.RunUntil([&] { return game.IsShown(view); }, 5);
    game.Tap("ShipEventResultLayout/ok");
  }
};

TEST_F(VisitorsTest, EachDaysShipDoesWhatItSaysAndReportsTheNextDay) {
  game.clock.Set(MakeDateTime(2026, 12, 21, 12));  // a Monday
  Start([] {
    LushPlanet();
    Player::Data().isAnimalOn = true;
    // Only this first ship is moored by hand. The later ones come with the days: the bulldozer on
    // Tuesday, the store on Wednesday, the hunter on Thursday and the adoption on Friday.
    Moor(ShipEventType::Ape);
  });
  Answer("confirm");
  EXPECT_EQ(player().GetMonsterCount(EventManager::APE_ID), 1);
  EXPECT_FALSE(IsShipMoored());

  game.Restart(24h);
  ReadResult("ApeView");
  TileGround* site = Visitors()._EventDataCache->Tile();
  // The tile pointer is of no use after the restart, so the place is kept as numbers and looked up
  // anew.
  const TileCell cell{site->_CoorX, site->_CoorY};
  TapShip();
  EXPECT_TRUE(game.IsShown("BulldozerLayout"));
  // The area to be cleared is marked on the grid while the offer is open, and the mark must go
  // once the offer is taken.
  EXPECT_TRUE(WorldMapGrid::Instance()->IsCellShown(site->_AreaTag));
  game.Tap("confirm");
  Wait(3);
  EXPECT_FALSE(WorldMapGrid::Instance()->IsCellShown(site->_AreaTag));
  EXPECT_EQ(CountViews("Bulldozer"), 1);

  game.Restart(24h);
  ReadResult("BulldozerView");
  EXPECT_EQ(Tile(cell.column, cell.row)._CurrentWaterRank, 0);
  EXPECT_EQ(Held(Item::Wood), 2);
  EXPECT_EQ(CountViews("Bulldozer"), 0);
  TapShip();
  game.Tap("EventStore/close");

  // The hunter comes for a well-stocked planet. This night passes with the game in the background.
  Populate(40);
  Spawn(kBear, Tile(12, 4));
  game.clock.Advance(24h);
  game.Minimise(0s);
  ASSERT_EQ(Visitors()._CurrentShipEventType, ShipEventType::MonsterHunter);
  // A hunt whose prey starves ends with no result, so he is set on a creature that needs little.
  const int prey = Visitors()._EventDataCache->Parameter = kHedgehog;
  Spawn(prey, Tile(10, 5));
  Answer("confirm");
  EXPECT_EQ(CountViews("Camp"), 1);
  // Copied, so that the place of the hunt can still be asked for after the restart.
  const EventData hunt = *Visitors().GetEventData(IslandEventType::MonsterHunter);

  game.Restart(24h);
  ReadResult("HunterView");
  EXPECT_FALSE(hunt.Tile()->HasMonster(prey));
  EXPECT_EQ(Held(Item::Ghost), 1);
  const int castaway = Visitors()._EventDataCache->Parameter;
  // The planet may already hold creatures of this species, so the refusal is checked against the
  // count before it and not against zero.
  const int before = player().GetMonsterCount(castaway);
  Answer("MonsterAdoptLayout/refuse");
  EXPECT_EQ(player().GetMonsterCount(castaway), before);
  // No time passes in this restart. It shows that a refused ship stays away for the rest of the
  // day.
  game.Restart();
  Wait(4);
  EXPECT_FALSE(IsShipMoored());

  game.Restart(24h);
  TapShip();
  game.Tap("EventStore/close");
  game.Restart(24h);
  Answer("refuse");
  EXPECT_FALSE(IsShipMoored());
}

TEST_F(VisitorsTest, ARefusedShipLeavesButOneThatGetsNoAnswerWaits) {
  using enum ShipEventType;
  Start();
  for (const ShipEventType offer : {TourGroup, Hotel, Ape, MonsterHunter, MonsterAdopt, Gardener}) {
    SCOPED_TRACE(static_cast<int>(offer));
    Moor(offer);
    // Closing the screen is no answer, so the same ship must still be there to be refused in the
    // next step.
    Answer("ShipEventLayout/close");
    EXPECT_TRUE(IsShipMoored());
    Answer("refuse");
    EXPECT_FALSE(IsShipMoored());
  }
  // Six offers were made and none accepted, so no event may be under way and no creature may have
  // come ashore.
  EXPECT_THAT(Visitors()._EventDataList, testing::IsEmpty());
  EXPECT_EQ(player().CountMonsters(), 0);
}

// The moorings sail in turn: the ship that leaves is out of sight before the next comes in, and the recycling ship
// makes way and comes back.
TEST_F(VisitorsTest, AChangeOfShipIsSeenAtTheMoorings) {
  using enum ShipEventType;
  const char* const kShips[] = {"TourShip", "HotelShip", "RecycleShip"};
  const auto stateOf = [](std::string_view ship) { return Views().Find(ship)->Get<Animator>().StateName(); };
  // What each ship went through, and whether both visitor ships were ever out at once.
  const auto watch = [&](const std::function<void()>& change) {
    std::map<std::string_view, std::vector<std::string>> seen;
    // Each list opens with the present state and grows only when the state changes, so a ship that
    // never moves ends with one entry.
    for (const char* ship : kShips) seen[ship].push_back(stateOf(ship));
    change();
    bool bothOut = false;
    // 240 frames at 30 a second make 8 seconds, enough for one ship to leave and the next to moor.
    for (int frame = 0; frame < 240; ++frame) {
      game.Frame({}, 1.f / 30);
      for (const char* ship : kShips) {
        if (seen[ship].back() != stateOf(ship)) seen[ship].push_back(stateOf(ship));
      }
      // A ship still leaving or arriving counts as out, so even a short overlap of the two is
      // caught.
      bothOut |= stateOf("TourShip") != "Away" && stateOf("HotelShip") != "Away";
    }
    EXPECT_FALSE(bothOut);
    return seen;
  };
  const std::vector<std::string> kSailsOutAndBack = {"Moored", "Leave", "Away", "Arrive", "Moored"};

  Start([] { Moor(TourGroup); });
  Wait(6);
  int returns = 0;
  int reliefs = 0;
  const ShipEventType offers[] = {Hotel, Ape, MonsterAdopt, None, Gardener, TourGroup, Ape, Hotel, Gardener, Ape};
  for (const ShipEventType offer : offers) {
    SCOPED_TRACE(static_cast<int>(offer));
    const char* leaving = stateOf("TourShip") == "Moored" ? "TourShip" : "HotelShip";
    // After None no visitor ship is moored, so the Gardener round adds to neither count. The other
    // nine rounds each add to one.
    const bool wasMoored = stateOf(leaving) == "Moored";
    auto seen = watch([&] { Moor(offer); });
    EXPECT_EQ(seen["RecycleShip"], kSailsOutAndBack);
    // The ship that left may be the one that comes in with the new offer, and then it goes through
    // the full round.
    if (wasMoored && seen[leaving] == kSailsOutAndBack) {
      ++returns;
    } else if (wasMoored) {
      EXPECT_THAT(seen[leaving], testing::ElementsAre("Moored", "Leave", "Away"));
      ++reliefs;
    }
    EXPECT_EQ(IsShipMoored(), offer != None);
  }
  // Whichever ship left, either may come next.
  EXPECT_GT(returns, 0);
  EXPECT_GT(reliefs, 0);

  // A rebuild that finds the same ship moves none.
  auto seen = watch([] { EventViewManager::Instance()->SetViewDirty(); });
  // A single entry means that the ship kept its first state for the whole 8 seconds.
  for (const char* ship : kShips) EXPECT_EQ(seen[ship].size(), 1) << ship;
}

TEST_F(VisitorsTest, AnAdoptedCreatureMovesOntoTheRichestGroundItCanLiveOn) {
  Start([] {
    LushPlanet();
    Player::Data().isAnimalOn = true;
    Moor(ShipEventType::MonsterAdopt);
  });
  const int species = Visitors()._EventDataCache->Parameter;
  const MonsterTableData& row = Tables().GetMonsterTableByID(species);
  EXPECT_LE(row.Rank, 3);
  // The best food value is worked out here before the creature lands, without the game's own
  // choice of tile. Ground at a height where the species cannot live is passed over, however rich
  // it is.
  int richest = 0;
  for (const TileGround* tile : player().GetAllTileGround()) {
    if (row.LivesAtHeight(tile->_Height)) richest = std::max(richest, tile->_TileGroundData._Food);
  }
  ASSERT_GT(richest, 0);

  TapShip();
  ASSERT_TRUE(game.IsShown("MonsterAdoptLayout"));
  game.Tap("confirm");
  Wait(2.5f);
  const std::vector<MonsterRef> adopted = player().GetMonsterDataByID(species);
  ASSERT_EQ(adopted.size(), 1u);
  const TileGround& home = *adopted[0]->_Parent;
  EXPECT_TRUE(row.LivesAtHeight(home._Height));
  EXPECT_EQ(home._TileGroundData._Food, richest);
  EXPECT_TRUE(MonsterViewManager::Instance()->isMonsterViewExist(adopted[0]));
  // The camera has followed the creature to its new home.
  EXPECT_LT(glm::distance(Vec2{Camera::Main().Position()}, Vec2{home.Object().Position()}), 0.5f);
  EXPECT_EQ(player().IllustrationOf(species).GetCompositeState(), MonsterState::Appear);
  // An adoption is settled on the spot, so unlike a hunt it leaves no event waiting for the next
  // day.
  EXPECT_THAT(Visitors()._EventDataList, testing::IsEmpty());
  EXPECT_FALSE(IsShipMoored());

  // The creature must be in the saved game too, and must not be added a second time on loading.
  game.Restart();
  EXPECT_EQ(player().GetMonsterCount(species), 1);
}

TEST_F(VisitorsTest, AConchCallsTouristsWhoPayStayTheDayAndLeaveAMess) {
  Start([] { Give(Item::Conch, 2); });
  const int diamonds = Player::Data().GameCoin;
  UI().Open(UITAG::EventSelect);
  game.Tap("call");
  Answer("confirm");
  Wait(2);
  EXPECT_EQ(CountViews("Tourist"), 4);
  EXPECT_EQ(Player::Data().GameCoin, diamonds + 10);

  UI().Open(UITAG::EventSelect);
  game.Tap("call");
  game.Settle();
  EXPECT_EQ(game.TextOf("TextPopUp/content"), Localize(Text::TourGroupCannotCome));
  // Of two conches the first call took one. The second call was turned down and must cost nothing,
  // which leaves 1.
  EXPECT_EQ(Held(Item::Conch), 1);

  game.Restart();
  EXPECT_EQ(CountViews("Tourist"), 3);
  const EventData group = *Visitors().GetEventData(IslandEventType::TourGroup);
  // A made-up ape result is put in front of the real one, to show that reports come one after the
  // other and that the list then ends.
  Visitors().ResultList = {IslandEventType::Ape};
  game.Restart(24h);
  ReadResult("ApeView");
  ReadResult("TourGroupView");
  EXPECT_FALSE(game.IsShown("ShipEventResultLayout"));
  EXPECT_EQ(CountViews("Tourist"), 0);
  // The mess is one level of toxic on the tile the group stayed on.
  EXPECT_EQ(group.Tile()->_TileGroundData._Toxic, 1);
}

TEST_F(VisitorsTest, TouristsStopComingWhenTheirVisitEndsMidway) {
  Start([] { Moor(ShipEventType::TourGroup); });
  TapShip();
  game.Tap("confirm");
  game.RunUntil([] { return CountViews("Tourist") == 1; });
  // The visit is ended after the first of the four tourists has come. Those still due must not
  // appear, and the one already there must go.
  Visitors()._EventDataList.clear();
  player().VisitorsChanged.Emit();
  Wait(2);
  EXPECT_EQ(CountViews("Tourist"), 0);
}

TEST_F(VisitorsTest, TheHotelPaysOnceADayUntilItIsBoughtBack) {
  Start([] {
    // The start is chosen to fall one short: the hotel pays 3, and 46 + 3 = 49 does not cover the
    // 50 for buying it back.
    Player::Data().GameCoin = 46;
    Moor(ShipEventType::Hotel);
  });
  Answer("confirm");
  TapView("Hotel");
  EXPECT_EQ(Player::Data().GameCoin, 49);
  // Once it has paid, the hotel takes no more taps that day.
  EXPECT_FALSE(TapAreaOf("Hotel"));

  // With the hotel already standing, the same ship now offers to sell it back.
  Moor(ShipEventType::Hotel);
  Answer("confirm");
  EXPECT_EQ(game.TextOf("TextPopUp/content"), Localize(Text::NotEnoughDiamonds));
  game.Tap("yesButton");
  // 49 + 1 = 50 meets the price exactly, so the purchase must go through with nothing to spare.
  player().gainGameCoin(1);
  Answer("confirm");
  EXPECT_EQ(game.platform.analytics.Count(AnalyticsEvent::SpendDiamonds("BuyHotelBack", "50", 0)), 1);
  EXPECT_EQ(CountViews("Hotel"), 0);
  EXPECT_FALSE(Tile(17, 3).HasEffect(TileGroundEffectType::Hotel));
  EXPECT_FALSE(IsShipMoored());
}

TEST_F(VisitorsTest, TheHuntersCampGivesOnePresentAHunt) {
  Start([] {
    // Ten bears, in columns 7 to 16, are on the planet before the ship moors, so the hunter's
    // offer is made up with them in place.
    for (int column = 7; column < 17; ++column) Spawn(kBear, Tile(column, 5));
    Moor(ShipEventType::MonsterHunter);
  });
  Answer("confirm");
  game.Restart();
  TapView("Camp");
  game.Tap("yesButton");
  EXPECT_EQ(Held(Item::Ghost), 1);
  // The present already taken has to be remembered in the save, or the restart would let the camp
  // give a second one.
  game.Restart();
  TapView("Camp");
  EXPECT_FALSE(game.IsShown("TextPopUp"));
  EXPECT_EQ(Held(Item::Ghost), 1);
}

TEST_F(VisitorsTest, TheGardenerWaitsUntilThereIsEnergyForHisWork) {
  Start([] {
    Player::Data().SetEnergy(0);
    Moor(ShipEventType::Gardener);
  });
  const TileGround& root = *Visitors()._EventDataCache->Tile();
  TapShip();
  game.RunFor(1);
  const Vec2 site = Canvas::FromWorld(root.Object().Position());
  EXPECT_TRUE(Canvas::Area().Contains(site));
  // The tile the gardener means to work on must be on the screen and clear of the offer's frame,
  // so that the player can see it while deciding.
  EXPECT_FALSE(game.Find("ShipEventLayout/frame")->Get<Widget>().Bounds().Contains(site));
  game.Tap("confirm");
  game.Settle();
  EXPECT_EQ(game.TextOf("TextPopUp/content"), Localize(Text::NotEnoughEnergy));
  game.Tap("yesButton");
  // The failed try leaves the ship at its mooring, so after this gain the same offer can be
  // accepted.
  player().gainEnergy(9e7f);
  Answer("confirm");
  EXPECT_TRUE(root.IsAreaCentre());
  EXPECT_FALSE(IsShipMoored());
}

TEST_F(VisitorsTest, TheTradeShipSellsEachThingOnceAndOnlyForItsPrice) {
  Start([] { Moor(ShipEventType::EventStore); });
  // Copied, because the goods are still needed after the restart further down.
  const EventStoreTableData goods = Tables()._EventStoreTable.at(Visitors()._EventDataCache->Parameter);
  const int product = goods.ProductItemID[0], material = goods.PriceItemID[0], price = goods.PriceCount[0];
  const auto buyFirst = [&] {
    game.Tap(*game.Find("EventStore")->Find("product")->Find("buy"));
    // A refused purchase may leave a message on top, which would take the next tap.
    UI().CloseIfShown(UITAG::TextPopUp);
  };
  Give(material, price - 1);
  TapShip();
  buyFirst();
  EXPECT_EQ(Held(product), 0);
  // Together both gifts make twice the price. With a price of 5 that is 4 + 6 = 10: one purchase
  // leaves 5, enough for a second one, so only the sold-out mark can stop it.
  Give(material, price + 1);
  buyFirst();
  game.Restart();
  TapShip();
  EXPECT_EQ(game.Find("EventStore")->Find("buy/label")->Get<Label>().GetText(), Localize(Text::SoldOut));
  buyFirst();
  EXPECT_EQ(Held(product), 1);
  EXPECT_EQ(Held(material), price);
}

TEST_F(VisitorsTest, TheGoodShipPaysTripleFirstAndLeavesWhenItsHoldIsEmpty) {
  Start([] {
    Visitors()._GoodShipCapital = 2;
    Give(Item::AdSkip, 2);
  });
  // The hold of 2 covers two payments: the first is worth three times the windmill's amount, the
  // second one time.
  for (const float factor : {3.f, 1.f}) {
    TapView("GoodShip");
    EXPECT_EQ(game.TextOf("confirm"), Localize(Text::UseTicket));
    const float before = Player::Data().Energy();
    game.Tap("confirm");
    const WindmillUpgradeTableData& windmill = player().CurrentWindmill();
    // The windmill goes on working meanwhile, so one tick of energy, and 1 for rounding, is
    // allowed on either side.
    EXPECT_NEAR(Player::Data().Energy() - before, factor * windmill.EnergyPerAD, windmill.EnergyPerTick + 1);
  }
  game.Settle();
  EXPECT_FALSE(TapAreaOf("GoodShip"));
  // Two tickets were used, yet this click is logged once.
  EXPECT_EQ(game.platform.analytics.Count(AnalyticsEvent::RewardedAdClick("Super Good Ship")), 1);
}

TEST_F(VisitorsTest, InTheNewYearTheGoodShipPaysARedEnvelopeAndLogsNothing) {
  game.clock.Set(MakeDateTime(2022, 2, 1, 12));
  Start([] {
    Visitors()._GoodShipCapital = 2;
    Give(Item::AdSkip, 1);
  });
  TapView("GoodShip");
  EXPECT_EQ(game.TextOf("ShipEventLayout/Content"), Localize(Text::GoodShipNewYearOffer));
  EXPECT_TRUE(game.IsShown("GoodShipRedEnvelopeGroup"));
  EXPECT_FALSE(game.IsShown("GoodShipEnergyGroup"));
  const float energy = Player::Data().Energy();
  game.Tap("confirm");
  EXPECT_EQ(Held(Item::RedEnvelope), 1);
  EXPECT_EQ(Held(Item::AdSkip), 0);
  // The envelope uses up the hold as energy would, so 2 becomes 1.
  EXPECT_EQ(Visitors()._GoodShipCapital, 1);
  EXPECT_NEAR(Player::Data().Energy(), energy, player().CurrentWindmill().EnergyPerTick + 1);
  // Matching by name alone rules out the click event whatever its other values are.
  EXPECT_THAT(game.platform.analytics.events,
              testing::Not(testing::Contains(testing::Field(&AnalyticsEvent::name, "custom_rewardedad_click"))));
}

TEST_F(VisitorsTest, ATapOpensAScreenEvenWhileWateringButNotInPhotoMode) {
  Start();
  for (const auto& [view, panel] : {std::pair{"GoodShip", UITAG::ShipEventLayout},
                                    {"RecycleShip", UITAG::DecompositionPanel},
                                    {"EventBox", UITAG::EventAD}}) {
    GameController::Instance()->SetCurrentControlState(ControlState::ECS_Snapshot);
    TapView(view);
    // In photo mode the tap landed on the view but must be ignored. The same tap in rain mode
    // opens the panel, which proves that the tap itself was good.
    EXPECT_FALSE(UI().IsShown(panel));
    GameController::Instance()->SetCurrentControlState(ControlState::ECS_ControlRain);
    TapView(view);
    EXPECT_TRUE(UI().IsShown(panel));
    game.PressBack();
  }
}

// The stagings show each layout once; this reads the words of the pages that share them.
TEST_F(VisitorsTest, EveryPageFitsInEveryLanguage) {
  Start([] { Visitors().AddHotelEvent(); });
  const auto expectFit = [&] {
    game.Settle();
    EXPECT_THAT(AuditInterface(), testing::IsEmpty());
  };
  for (const DeviceLanguage language : GameLanguages::kLanguages) {
    player().SetLanguage(language);
    for (const ShipEventType offer : {ShipEventType::Hotel, ShipEventType::Ape, ShipEventType::Bulldozer}) {
      UI().Open<UIShipEventLayout>(UITAG::ShipEventLayout).SetPage(offer);
      expectFit();
    }
    game.PressBack();
    UI().Open(UITAG::EventSelect);
    // The step comes before the test, so the TourGroup page is audited as well, as the last of the
    // round, even if it was the page shown first.
    do {
      game.Tap("EventSelect/previous");
      expectFit();
    } while (!game.IsShown("EventSelect/TourGroup"));
    // The results are set while another screen is open. Going back closes that screen and lets the
    // reports come up, and the loop below reads them until none is left.
    Visitors().ResultList = {IslandEventType::TourGroup, IslandEventType::Ape, IslandEventType::Bulldozer};
    game.PressBack();
    game.Settle();
    while (game.IsShown("ShipEventResultLayout")) {
      expectFit();
      game.Tap("ShipEventResultLayout/ok");
    }
  }
}

TEST_F(VisitorsTest, AMeteorOnTheHotelBurnsItDownBeforeTheMapIsFreeAgain) {
  Start([] {
    Visitors().AddHotelEvent();
    Give(Item::Meteor, 1);
  });
  const int diamonds = Player::Data().GameCoin;
  // The message is queued ahead of the strike and must wait until the map is free. It serves as
  // the sign for that at the end of the test.
  UI().PushMessage("after the strike");
  EnterMapTool(ControlState::ECS_ControlMeteor);
  TapView("Hotel");
  EXPECT_EQ(CountViews("Meteor"), 1);
  // While the stone falls, the map still holds the meteor: nothing opens over it, and the hotel pays nothing.
  EXPECT_EQ(GameController::Instance()->CurrentControlState(), ControlState::ECS_ControlMeteor);
  EXPECT_FALSE(game.IsShown("TextPopUp"));
  ASSERT_TRUE(TapAreaOf("Hotel"));
  // A tap on the hotel would normally pay, so an unchanged number of diamonds shows that the
  // falling stone blocks it.
  TapAt(TapAreaOf("Hotel")->Bounds().Center());
  EXPECT_EQ(Player::Data().GameCoin, diamonds);
  Wait(1);
  // At least one flame burns for each tile within 2 of the hotel at (17, 3).
  EXPECT_GE(CountViews("Flame"), std::ssize(player().GetTileAreaByCoordinate(17, 3, 2)));
  Wait(9);
  // A sum of zero clears all three at once: the stone, the fire and the hotel.
  EXPECT_EQ(CountViews("Meteor") + CountViews("Flame") + CountViews("Hotel"), 0);
  EXPECT_EQ(Held(Item::Meteor), 0);
  EXPECT_EQ(GameController::Instance()->CurrentControlState(), ControlState::ECS_None);
  EXPECT_EQ(game.TextOf("TextPopUp/content"), "after the strike");
}

TEST_F(VisitorsTest, TheCleanerWashesATileAndItsNeighboursOnly) {
  Start([] {
    // Three tiles in a row are made toxic. The tap on row 5 reaches its neighbour in row 6, while
    // row 7 is two away and must keep its 3.
    for (int row : {5, 6, 7}) Tile(10, row).AddToxic(3);
    Give(Item::Cleaner, 1);
  });
  EnterMapTool(ControlState::ECS_ControlCleaner);
  TapAt(Tile(10, 5).Object().Position());
  EXPECT_EQ(CountViews("Cleaner"), 1);
  // The washing takes effect with the tap itself. The view of the cleaner is only for show and
  // goes later.
  EXPECT_EQ(Tile(10, 5)._TileGroundData._Toxic + Tile(10, 6)._TileGroundData._Toxic, 0);
  EXPECT_EQ(Tile(10, 7)._TileGroundData._Toxic, 3);
  EXPECT_EQ(GameController::Instance()->CurrentControlState(), ControlState::ECS_None);
  Wait(4);
  EXPECT_EQ(CountViews("Cleaner"), 0);
}

TEST_F(VisitorsTest, PoisonIsSpentOnlyOnACreatureThatIsStillThere) {
  Start([] { Give(Item::Poison, 1); });
  // The creature that dies early has to come first: its round gives the poison back, and that same
  // one is then used in the second round.
  for (const bool diesFirst : {true, false}) {
    const MonsterRef creature = Spawn(kHedgehog, Tile(10, 5));
    Wait(4);
    GameController::Instance()->SetCurrentControlState(ControlState::ECS_Poison);
    AimAtCreatures();
    TapAt(
        Scene::Current().Root().FindInChildren<MonsterView>()->Object().FindInChildren<Collider>()->Bounds().Center());
    game.Tap("yesButton");
    EXPECT_EQ(CountViews("Poison"), 1);
    // The creature dies between the throw and the effect, so the poison must neither be spent nor
    // foul the ground.
    if (diesFirst) creature->Die();
    Wait(4);
    EXPECT_TRUE(creature->isDead());
    EXPECT_EQ(Held(Item::Poison), diesFirst ? 1 : 0);
    EXPECT_EQ(Tile(10, 5)._TileGroundData._Toxic, diesFirst ? 0 : 1);
    EXPECT_EQ(CountViews("Poison"), 0);
  }
}

// The sun is kept back until the island holds some water; then the cloud comes to say so, once.
TEST_F(VisitorsTest, TheCloudAnnouncesTheSunOnceTheIslandHasPassedAHundredAndFiftyRanks) {
  Start([] {
    for (TileGround* tile : player().GetAllTileGround()) {
      tile->SetWater(0);
      tile->changeGround();
    }
    // Start turns the sun on before this runs, so it has to be turned off here for the cloud to
    // have something to announce.
    Player::Data().SunAvailable = false;
  });
  CloudManager& cloud = *CloudManager::Instance();
  const std::string line = Localize(Text::CloudSunUnlocked);
  const auto said = [&] { return game.IsShown("TalkDialog") ? game.TextOf("TalkDialogText") : std::string(); };
  const auto rebuild = [&] {
    // Marking the views dirty does nothing visible by itself. The rebuild that checks the island's
    // water runs in the following frame.
    EventViewManager::Instance()->SetViewDirty();
    game.Frame();
  };
  // Raises the ranks of the island, one tile and one rank at a time, to that sum.
  const auto soakTo = [](int total) {
    int ranks = 0;
    for (const TileGround* tile : player().GetAllTileGround()) ranks += tile->_CurrentWaterRank;
    // The loop ends when the sum is reached or when a full pass raised nothing because every tile
    // is at its top rank. It gives back the sum really reached, which the callers compare.
    for (bool raised = true; ranks < total && raised;) {
      raised = false;
      for (TileGround* tile : player().GetAllTileGround()) {
        if (ranks == total || tile->IsTopWaterRank()) continue;
        const int before = tile->_CurrentWaterRank;
        // One above the water level listed for the present rank tips the tile into the next one.
        // Tiles at the top rank were skipped, as they have no next rank.
        tile->SetWater(tile->GetWaterRankArray()[before] + 1);
        tile->changeGround();
        ranks += tile->_CurrentWaterRank - before;
        raised = true;
      }
    }
    return ranks;
  };
  // Any talk already open would cover the line the test is waiting for.
  cloud.EndTalk();

  // A sum of exactly 150 is not enough. The single rank added below makes 151 and brings out the
  // sun.
  ASSERT_EQ(soakTo(150), 150);
  rebuild();
  EXPECT_FALSE(Player::Data().SunAvailable);
  EXPECT_NE(said(), line);

  // Taken before the announcement, to check that the cloud comes to where the player was looking.
  const Vec2 camera = Camera::Main().Position();
  ASSERT_EQ(soakTo(151), 151);
  rebuild();
  EXPECT_TRUE(Player::Data().SunAvailable);
  EXPECT_EQ(said(), line);
  game.RunFor(2.1f);
  EXPECT_LT(glm::distance(Vec2{cloud.CloudObject->Object().Position()}, camera), 1);
  EXPECT_EQ(said(), line);
  game.RunFor(2);
  EXPECT_NE(said(), line);

  // More water and five more rebuilds must not bring the line back, since it is said only when the
  // sun is first given.
  soakTo(200);
  for (int round = 0; round < 5; ++round) {
    rebuild();
    EXPECT_NE(said(), line);
  }
}

// A tourist with no centre to stroll about, as on a tile too cramped for it, stands still.
TEST_F(VisitorsTest, ATouristWithoutACentreNeverLeavesItsPlace) {
  Start();
  const Vec2 place = Tile(10, 5).Object().Position();
  SceneObject& idler = Template("Visitors/Tourists/Hiker").Instantiate(Views(), Vec3{place, place.y});
  SceneObject& stroller = Template("Visitors/Tourists/Hiker").Instantiate(Views(), Vec3{place, place.y});
  // Only the second tourist gets a centre. It proves that the 60 seconds played below are long
  // enough for a stroll to show.
  stroller.Get<Role>().SetAroundCenter(place);
  bool strolled = false;
  for (int frame = 0; frame < 600; ++frame) {
    game.Frame({}, kCoarseFrame);
    ASSERT_EQ(Vec2{idler.Position()}, place) << frame;
    EXPECT_EQ(idler.FindInChildren<Animator>()->GetFloat("State"), 0) << frame;
    // The result is gathered over all frames, because the stroller may be back at its starting
    // place in the last one.
    strolled |= Vec2{stroller.Position()} != place;
  }
  EXPECT_TRUE(strolled);
}

TEST_F(VisitorsTest, TheDnaEffectsOutliveTheirCreature) {
  Start();
  SceneObject& creature = Scene::Current().Root().CreateChild("creature");
  EventViewManager::Instance()->onPerformDNAStoreEffect(creature);
  EventViewManager::Instance()->onPerformDNARecoverEffect(creature);
  // The creature goes while both effects are still playing. They hang under the event views and
  // not under the creature, so they must finish by themselves.
  creature.Destroy();
  Wait(1);
  EXPECT_EQ(CountViews("DnaStore") + CountViews("DnaRecover"), 2);
  Wait(2);
  // Three seconds after the start both effects have removed themselves.
  EXPECT_EQ(CountViews("DnaStore") + CountViews("DnaRecover"), 0);
}

}  // namespace
}  // namespace pallidora
