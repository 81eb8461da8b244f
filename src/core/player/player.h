#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/encyclopaedia/monster_illustration_data.h"
#include "core/player/player_data.h"
#include "core/player/scenery.h"
#include "core/tiles/tile_ground.h"
#include "core/visitors/event_manager.h"
#include "core/weather/weather_manager.h"
#include "foundation/global_define.h"
#include "foundation/singleton.h"
#include "foundation/tables/table_manager.h"

namespace pallidora {

// How a purchase writes its price into the analytics event.
enum class PriceReport { AsText, AsNumber };

// The hub of the game: it owns the live state and runs the clock. Each topic below is implemented in its own file.
class Player : public Singleton<Player> {
 public:
  static PlayerData& Data() { return Instance()->_playerData; }

  // Currencies and settings (player.cpp).
  void gainEnergy(float gain);
  void gainGameCoin(int gain);
  // Takes the price and logs the purchase; false, with nothing taken, when the diamonds fall short.
  bool PayDiamonds(std::string goods, int price, PriceReport report);
  DeviceLanguage _CurrentLanguage() const { return _playerData.currentLanguage; }
  void SetLanguage(DeviceLanguage language);
  void configueLanguage();
  void RepainTileviewBySetting() const { GraphicLevelChanged.Emit(); }
  DecorationKey GetDecorationKeyByValue(CustomVector3 pos) const;

  // The clock (player_clock.cpp).
  void GameUpdate(int ticks);
  void GoThroughtime(int tick) { GameUpdate(tick); }
  void OnNewbieGroundUpdate();
  // Whether a whole tick is still waiting to run.
  bool isTicksConsuming() const { return _playerData.GameUpdateTimer > GlobalDefine::SecondPerTick; }
  bool isGameUpdating() const { return isTicksConsuming(); }
  void setPauseUpdate(bool pause) { _PauseUpdate = pause; }

  // Tiles (tiles/tile_queries.cpp). A query that finds nothing gives null or an empty list.
  void SetWorldMap(SceneObject& map);
  // In no fixed order: the simulation shuffles this list.
  const TileList& GetAllTileGround() const { return _tileGrounds; }
  // Shuffles the shared list and gives a copy of it.
  TileList ShuffleTiles();
  TileGround* GetTileByCoordinate(int x, int y) const;
  TileGround* GetTileByTag(int tag) const;
  TileGround* TileAt(Vec2 point) const;
  TileList GetTileAreaByCoordinate(int x, int y, int distance) const;
  TileList GetNearTileByCoordinate(int x, int y) const;
  TileList GetCombineTileArea(int x, int y) const;
  TileList GetCerainHeightTileList(int Height) const;
  TileList TilesWhere(const auto& test) const {
    TileList tiles;
    for (TileGround* tile : _tileGrounds) {
      if (test(*tile)) tiles.push_back(tile);
    }
    return tiles;
  }
  ERROR_CODE RainByCoordinate(int x, int y);
  bool CheckIslandAvailable(TileSeries targetSeries) const;
  // Opens the sun action once the planet is wet enough. True on the one call that does so.
  bool UpdateSunAvailable();

  // Creatures (creatures/creature_queries.cpp).
  std::vector<MonsterRef> GetAllMonsterData() const;
  // At most one for each tile.
  std::vector<MonsterRef> GetMonsterDataByID(int id) const;
  // Both bounds are excluded.
  std::vector<MonsterRef> GetMonsterDataByRankRange(int lowerBound, int upperBound) const;
  int GetMonsterCount(int id) const;
  int CountMonsters() const;
  int GetVitalTileCount() const;
  void SetAllMonsterViewState();
  void SetShowAllMonsterViewState();
  void SetShowSingleMonsterViewState();
  // Puts the moai to sleep at its place. False when it is there already.
  bool PrepareMoai();

  // The search clock (creatures/search_clock.cpp).
  void AutoSearchUpdate(int ticks);
  void SetNextMonster(const MonsterRef& data);
  void SetNextMonsterTime();
  void DiscardMonster();
  // Puts the creature that was found on its tile, and gives the one that stands for it there.
  MonsterRef OnAnswerBornAnimal();
  int GetMonsterTickFormula() const;
  CountMap GetNextMonsterCandidateList(int nextMonsterID, const TileGround& targetTile) const;
  float GetNextMonsterTime() const;
  float GetNextMonsterProgress() const;
  std::string GetMonsterTime() const;
  int GetBoostMonsterCost() const;
  int GetBoostMonsterEnergyCost() const;
  bool BoostMonsterWithDiamond();
  bool BoostMonsterWithEnergy();
  void BoostMonsterClockWithTime(int ticks);
  const ItemTableData* CurrentMagnifier() const;
  MagnifierType GetCurrentMagnifierType() const;
  bool IsSpecialMagnifier() const;
  void SetCurrentMagnifierType(int itemID) { _playerData.currentMagnifierItemID = itemID; }

  // The encyclopaedia (encyclopaedia/encyclopaedia.cpp).
  void ForceUpdateMonsterIllustration() { isIllustrationUpdateDirty = true; }
  void UpdateIllustration();
  void AddMissingIllustrations();
  // Makes the entry if it is missing.
  MonsterIllustrationData& IllustrationOf(int speciesId);
  void SyncForSkinDic();
  int GetCollectMonsterCount() const;
  int CountDiscoveredSpecies() const;
  void sendLeatherboardData() const;
  static void summitScoreCallBack(bool success);

  // Achievements (encyclopaedia/achievements.cpp).
  // Adds to a counter and runs its check.
  void AdvanceAchievement(AchievementCounter counter, int amount = 1);
  // Announces a tier the first time it is reached.
  void achievementChecker(AchievementCounter counter);
  void updateAchievement();
  void NoteGroundReached(GroundType ground);
  void CountMeteorVictim(const MonsterData& victim);
  static AchievementCounter LegendChecker(int monsterId);
  void checkLegendAchievement(int monsterId);

  // Missions and campaigns (campaigns/campaign_activation.cpp).
  void UpdateMissionProgress(MissionType type, int targetItemID = MissionTableDataSturcture::kNoItem) {
    _playerData.missionData.CheckMissionQuantity(type, targetItemID);
  }
  std::vector<const EventControlTableData*> CurrentEvent() const { return Tables().CurrentEvent(); }
  const EventControlTableData* GetEventControlByID(int id) const { return Tables().GetEventControlByID(id); }
  bool CheckEventByID(int eventControlID) const;
  // Gives each current campaign a record, and drops those of the others.
  void CheckEvent();
  MergeEventData* GetMergeEventData(int id);
  CollectEventData* GetCollectEventData(int id);

  // The windmill (windmill/windmill.cpp).
  const WindmillUpgradeTableData& CurrentWindmill() const;
  bool IsWindmillAtLastLevel() const;
  // Stops at the last level.
  void SetWindmillLevel(int level);
  // The diamonds that make up for the items and energy that the next upgrade lacks.
  int CheckWindmillLackValue() const;
  void UpgradeWindmill(int lackDiamond);

  // The map's colours (weather/map_look.cpp).
  void CheckLutsCondition();
  MapLook CurrentLook() const { return look; }

  // The save (save/player_save.cpp, save/migration.cpp).
  void SaveRecord();
  // Throws SaveFormatError when the text is no save.
  void LoadRecord(bool isFromCloud, const std::string& cloudData);
  void saveToCloud(const std::string& text);
  static int GetVersionCode();
  void EditVersionData(int bundleVersionCode);
  void StampVersion(int versionCode);

  Signal<> EnergyChanged;
  Signal<> DiamondsChanged;
  // A text for the player to read once the map is free.
  Signal<std::string> MessagePosted;
  // The text of the banner.
  Signal<std::string> AchievementReached;
  Signal<> RecordLoaded;
  Signal<> GraphicLevelChanged;
  // The music or the sound effects were switched.
  Signal<> SoundSettingChanged;
  // The choice between showing every creature and one of each species was switched.
  Signal<> CreatureDisplayChanged;
  Signal<> ToxicityChanged;
  // A creature that the player has just found or brought back.
  Signal<MonsterRef> CreaturePlaced;
  // A creature has left its tile, dead or not.
  Signal<MonsterRef> CreatureRemoved;
  // Creatures have come or gone without the player's hand in it.
  Signal<> CreaturesChanged;
  // A creature is frightened; its view shows the sad bubble, or the exclamation mark.
  Signal<MonsterRef> CreatureSaddened;
  Signal<MonsterRef> CreatureStartled;
  // A visit has ended, or the good ship is back.
  Signal<> VisitorsChanged;
  // The mission is complete or over, or one is in store again.
  Signal<> MissionChanged;
  // Every simulation step, as day may have turned into night, and every change of weather.
  Signal<> WeatherReported;
  // The rain to show: RAINY, THUNDERSTORM or NONE.
  Signal<WeatherType> WeatherEffectChanged;
  Signal<MapLook> LookChanged;
  Signal<> WindmillUpgraded;

  PlayerData _playerData;
  Encyclopaedia monsterIllustration;
  EventManager _EventManager;
  WeatherManager _WeatherManager;
  Handle<SceneObject> _WorldMap;
  // Creatures that sleep at a fixed cell of the map until something wakes them.
  std::map<int, TileCell> MapMonsterDic;
  std::unique_ptr<Scenery> scenery = std::make_unique<Scenery>();
  // A save is wanted on the next frame.
  bool isSave = false;

 private:
  void OnCreate() override;
  void Update() override;
  void OnPause(bool paused) override;

  void RunClock();
  void UseWater(int ticks);
  void UpdateCreatures(int ticks);
  void OpenEarnedSeries();
  float SecondsAway() const;

  TileList _tileGrounds;
  std::unordered_map<int, TileGround*> tilesByTag;
  MapLook look = MapLook::Plain;
  float _SaveTimer = 0;
  bool _PauseUpdate = false;
  bool isRunningTicks = false;
  bool isMonsterUpdateDirty = true;
  bool isIllustrationUpdateDirty = true;
  bool hasJustReturned = false;
  bool isSyncCloudSave = false;
};

}  // namespace pallidora
