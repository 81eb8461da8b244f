/*
 * Brings a loaded save up to the running version by applying, in table order, the steps that it
 * has not had yet. LoadRecord calls EditVersionData once the player's data, the visitors and the
 * tiles are in place, so a step can work on them. The new version is stamped last, because
 * NoteOldVisitors still reads the old one.
 */
#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "engine/base/log.h"
#include "foundation/text/localize.h"
#include "platform/platform.h"

namespace pallidora {
namespace {

void NoteOldVisitors(Player& player) {
  constexpr int kLastVersionWithoutConditions = 10399;
  // Narrower than the step's own entry: a save from 10400 is let through by the table but stops
  // here.
  if (player._playerData.LastVersionCode > kLastVersionWithoutConditions) return;
  const EventManager& visitors = player._EventManager;
  MissionData& missions = player._playerData.missionData;
  if (const EventRef hunt = visitors.GetEventData(IslandEventType::MonsterHunter)) hunt->_Expired = true;
  missions.ApeCondition |= visitors.HasEvent(IslandEventType::Ape);
  missions.HotelCondition |= visitors.HasEvent(IslandEventType::Hotel);
}

void EaseToxicity(Player& player) {
  constexpr int kRunawayToxicity = 50;
  constexpr int kEasedToxicity = 4;
  for (TileGround* tile : player.GetAllTileGround()) {
    // A tile at exactly 50 keeps its toxicity. The message below is posted whether or not a tile
    // was changed.
    if (tile->_TileGroundData._Toxic > kRunawayToxicity) tile->_TileGroundData._Toxic = kEasedToxicity;
  }
  player.MessagePosted.Emit(Localize(Text::MigrationToxicityEased));
}

void MergeHotels(Player& player) {
  constexpr int kNumberInMessage = 5;
  player.MessagePosted.Emit(Localize(Text::MigrationHotelsMerged, kNumberInMessage));
  const EventRef first = player._EventManager.GetEventData(IslandEventType::Hotel);
  // Keeps the visit that GetEventData returned. The others are only marked as expired, so the list
  // does not change while it is being walked.
  for (const EventRef& visit : player._EventManager._EventDataList) {
    if (visit->_Type == IslandEventType::Hotel && visit != first) visit->_Expired = true;
  }
}

void IntroduceSearchClock(Player& player) {
  constexpr int kGiftedBottles = 3;
  ItemBagManager::Instance()->UpdateBag(Item::DnaBottle, kGiftedBottles);
  const MonsterRef awaited = player._playerData.NextMonsterData;
  // The creature already being waited for goes to its tile before the search is discarded, so the
  // player does not lose it.
  if (awaited && awaited->_Parent) awaited->_Parent->AddMonster(awaited);
  player.DiscardMonster();
  player.MessagePosted.Emit(Localize(Text::MigrationSearchClock));
}

void IntroduceWeather(Player& player) {
  player._playerData.isWeatherOn = true;
  player._playerData.isAnimalOn = false;
  player._playerData.missionData.CleanMission();
}

void RefineWindmillLevels(Player& player) {
  constexpr int kOldLevelCount = 10;
  constexpr int kNewLevelsPerOld = 4;
  const int level = player._playerData.WindmillLevel;
  // Level 3 becomes 12 and level 10 becomes 40. Levels above 10 are left as they are.
  if (level <= kOldLevelCount) player.SetWindmillLevel(level * kNewLevelsPerOld);
}

SeasonEventData& Campaigns(Player& player) { return player._playerData.seasonEventData; }

void ResetChristmas(Player& player) {
  SeasonEventData& data = Campaigns(player);
  data.IsHedgehogComplete = data.IsYakComplete = data.IsStegosaurusComplete = data.IsSnowmanComplete = false;
}

// What a save needs if it was last loaded by `version` or an earlier one.
struct Step {
  int version;
  void (*apply)(Player&);
};

// Kept in ascending order, as later steps may build on earlier ones.
constexpr Step kSteps[] = {
    {10400, NoteOldVisitors},
    {10407, EaseToxicity},
    {19999, MergeHotels},
    {20199, IntroduceSearchClock},
    {29999, IntroduceWeather},
    {30399, [](Player& player) { Campaigns(player).isGetPrideGift = false; }},
    {30699, [](Player& player) { Campaigns(player).isGetEarthHourPolarBear = false; }},
    {39999, [](Player& player) { player._playerData.missionData.CleanMission(); }},
    {40014, RefineWindmillLevels},
    {40018, [](Player& player) { player._playerData.TransferEnergy(); }},
    {40299, [](Player& player) { player.SetAllMonsterViewState(); }},
    {40899, ResetChristmas},
    {40999, [](Player& player) { Campaigns(player).ResetEventScore(CollectEvent::NewYear); }},
    {41099, [](Player& player) { Campaigns(player).ResetEventScore(CollectEvent::EarthHour); }},
    {41399, [](Player& player) { Campaigns(player).ResetEventScore(CollectEvent::EarthDay); }},
};

}  // namespace

int Player::GetVersionCode() {
  const int code = Platform::Current().GetDevice().VersionCode();
  LogInfo("Current Version : {}", code);
  return code;
}

void Player::EditVersionData(int bundleVersionCode) {
  const int last = _playerData.LastVersionCode;
  for (const Step& step : kSteps) {
    // A save from 20199 loaded by version 30000 gets the steps 20199 and 29999, but not 30399. A
    // save from the same or a newer version gets none.
    if (last <= step.version && step.version < bundleVersionCode) step.apply(*this);
  }
  // Any version may bring new looks.
  if (last <= bundleVersionCode) SyncForSkinDic();
  StampVersion(bundleVersionCode);
}

void Player::StampVersion(int versionCode) {
  _playerData.LastVersionCode = versionCode;
  _playerData.LastVersion = Platform::Current().GetDevice().VersionText();
}

}  // namespace pallidora
