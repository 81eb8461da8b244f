/*
 * Offers a panel of buttons that write straight into the player's record, the tiles and the item
 * bag. Since such writes go past the normal course of play, several handlers send the matching
 * change signals themselves once the data is in place. Handlers build on one another: the show
 * button clears the planet, refills the currencies and then lays out a fixed scene. Apart from the
 * shown flag, the panel keeps no state of its own.
 */
#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/base/log.h"
#include "engine/templates/template_binder.h"

namespace pallidora {
namespace {

// The cheat panel: it drives the rules directly, to prepare a planet for a test or a show.
class DemoControl final : public Component {
 public:
  void Bind(TemplateBinder& bind) override {
    bind.Value("shown", isShown);
    bind.Action("onClickEnergy", onClickEnergy);
    bind.Action("OnClickAddHour", OnClickAddHour);
    bind.Action("onClickZero", onClickZero);
    bind.Action("onClickRandomGround", onClickRandomGround);
    bind.Action("onClickBornMonster", onClickBornMonster);
    bind.Action("onClickBornAllMonster", onClickBornAllMonster);
    bind.Action("OnClickAddAllItems", OnClickAddAllItems);
    bind.Action("OnCLickAllEvents", OnCLickAllEvents);
    bind.Action("OnClickCleanMission", OnClickCleanMission);
    bind.Action("OnClickTGSDemoButton", OnClickTGSDemoButton);
    bind.Action("OnClickResetNextDay", OnClickResetNextDay);
  }

 private:
  // isShown starts out false, so the panel switches itself off unless the template sets "shown".
  void Start() override { Object().SetActive(isShown); }

  // Sets the amounts outright instead of adding to them. Both are stored before either signal goes
  // out, so a listener to one already reads the new value of the other.
  static void SetCurrencies(float energy, int diamonds) {
    Player::Data().SetEnergy(energy);
    Player::Data().GameCoin = diamonds;
    Player::Instance()->EnergyChanged.Emit();
    Player::Instance()->DiamondsChanged.Emit();
  }

  static void EnableVisitors() {
    Player::Instance()->_EventManager.isEventEnable = true;
    OnCLickAllEvents();
  }

  static void onClickEnergy() { SetCurrencies(800'000, 1000); }

  static void OnClickAddHour() { Player::Instance()->GoThroughtime(9600); }

  static void OnCLickAllEvents() { Player::Instance()->VisitorsChanged.Emit(); }

  static void onClickZero() {
    Player& player = *Player::Instance();
    for (TileGround* tile : player.GetAllTileGround()) {
      TileGroundData& record = tile->_TileGroundData;
      // Walks a copy of the list, because RemoveMonster takes creatures out of the tile's own list
      // during the loop.
      for (const MonsterRef& creature : std::vector(record._monsters)) {
        creature->Die();
        tile->RemoveMonster(creature);
      }
      record._Effects.clear();
      // Written directly into the record, hence the dirty marks that follow.
      record._Food = record._Toxic = 0;
      tile->SetWater(0);
      tile->SetGroundFoodDirty();
      tile->SetDisplayGroundDirty();
    }
    player.ToxicityChanged.Emit();

    Player::Data().ItemBag.clear();
    player._EventManager._EventDataList.clear();
    EnableVisitors();
    for (auto& [id, page] : player.monsterIllustration) {
      // The pages stay in the book; skins at Discover drop back to Appear and other states are
      // left alone.
      std::ranges::replace(page.currentSkinState, MonsterState::Discover, MonsterState::Appear);
    }
    SetCurrencies(0, 0);
  }

  static void onClickRandomGround() {
    constexpr int kMostWater = 2499;
    for (TileGround* tile : Player::Instance()->GetAllTileGround()) tile->SetWater(Random::Between(0, kMostWater));
    EnableVisitors();
  }

  static void onClickBornMonster() {
    for (TileGround* tile : Player::Instance()->ShuffleTiles()) {
      // MonsterBorn may yield no creature, in which case the tile is passed over.
      if (const MonsterRef creature = tile->MonsterBorn(true)) tile->AddMonster(creature);
    }
    Player::Instance()->CreaturesChanged.Emit();
  }

  static void onClickBornAllMonster() {
    Player& player = *Player::Instance();
    int species = 0;
    for (TileGround* tile : player.ShuffleTiles()) {
      // Counts from 1 to the table size and starts again: with 3 species, four tiles get 1, 2, 3
      // and 1. This relies on species ids that run from 1 without gaps.
      species = species % Tables().GetMonsterTableSize() + 1;
      LogInfo("key: {}", species);
      const MonsterRef creature = MonsterData::CreateWithID(species, tile);
      // Chosen before the creature joins the tile, so that AddMonster receives it with its view
      // index set.
      creature->_ViewIndex = tile->GetMonsterViewIndex(*creature);
      tile->AddMonster(creature);
    }
    player.AdvanceAchievement(AchievementCounter::Geneticist, static_cast<int>(player.monsterIllustration.size()));
    player.CreaturesChanged.Emit();
  }

  static void OnClickAddAllItems() {
    constexpr int kLastOrdinaryItem = 8999;
    for (const ItemTableData& item : Tables()._ItemTable) {
      // Adds to what the bag already holds, so a second click brings 6 of an item that was at 0.
      // Ids above 8999 are left out.
      if (item.id <= kLastOrdinaryItem) ItemBagManager::Instance()->UpdateBag(item.id, 3);
    }
  }

  static void OnClickCleanMission() {
    Player::Data().missionData = {};
    Player::Instance()->MissionChanged.Emit();
  }

  static void OnClickResetNextDay() {
    Player::Data().LastGetloginRewardDay = 0;
    GameController::Instance()->DailyLogin();
  }

  // The order matters: onClickZero also sets both currencies to 0 and removes the creatures, so it
  // has to run before the other two.
  static void OnClickTGSDemoButton() {
    onClickZero();
    onClickEnergy();
    initDemoData();
  }

  // Paints in layers, the later ones overriding the earlier: a wet region around kWettest, then
  // the tiles near the snowfield, then the exhibits with their own water.
  static void initDemoData() {
    constexpr TileCell kWettest{17, 3};
    constexpr TileCell kSnowfield{16, 9};
    constexpr int kSoaked = 1000;
    constexpr struct {
      TileCell cell;
      int water, species;
    } kExhibits[] = {{{15, 5}, kSoaked, 59},
                     {kSnowfield, kSoaked, 23},
                     {{13, 3}, kSoaked, 61},
                     {{13, 6}, 50, 38},
                     {{11, 4}, 200, 1}};

    Player& player = *Player::Instance();
    for (TileGround* tile : player.GetAllTileGround()) {
      const int distance = tile->DistanceTo(kWettest.column, kWettest.row);
      // A roll of 2 gives 500 at distance 3 but 100 at distance 5; from distance 9 on, the tile
      // keeps its water.
      if (distance < 9) tile->SetWater(50 * Random::Between(0, 4) + (distance < 4 ? 400 : 0));
    }
    for (TileGround* tile : player.GetNearTileByCoordinate(kSnowfield.column, kSnowfield.row)) tile->SetWater(kSoaked);
    for (const auto& exhibit : kExhibits) {
      TileGround* tile = player.GetTileByCoordinate(exhibit.cell.column, exhibit.cell.row);
      // The water is set before the creature is created, so the creature arrives on a tile in its
      // final state.
      tile->SetWater(exhibit.water);
      tile->AddMonster(MonsterData::CreateWithID(exhibit.species, tile));
    }
    player.CreaturesChanged.Emit();
  }

  bool isShown = false;
};

}  // namespace

PALLIDORA_COMPONENT(DemoControl);

}  // namespace pallidora
