#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

#include "core/campaigns/campaign_records.h"
#include "core/creatures/monster_data.h"
#include "core/missions/mission_data.h"
#include "core/player/decoration_item.h"
#include "foundation/game_enums.h"
#include "platform/device_language.h"

namespace pallidora {

enum class GraphicLevel { Low, Medium, High };

enum class SearchMonsterState {
  None,
  Confirm,  // picked by hand, and waiting for the player's word
  Wait,     // counting down
  Answer,   // found, and waiting to be collected
};

// A number for each id, in the order in which the ids were added.
using CountMap = tsl::ordered_map<int, int>;

// Everything saved about the player. The values given here are also those of a field that a save lacks.
struct PlayerData {
  static constexpr int kAchievementSlots = 100;

  float Energy() const { return _Energy; }
  // Caps the energy at GlobalDefine::MaxEnergy.
  void SetEnergy(float energy);
  void TransferEnergy();

  int& AchievementCounter(pallidora::AchievementCounter counter);
  // The number of tiers claimed.
  int& AchievementRewardCounter(pallidora::AchievementCounter counter);
  // The ground families reached.
  std::vector<bool>& AchievementFlag();

  // Currencies and belongings.
  float _Energy = 0;
  int GameCoin = 0;  // diamonds
  int WindmillLevel = 1;
  CountMap ItemBag;
  tsl::ordered_map<DecorationKey, DecorationItem> Decorations;

  // The clock.
  DateTime GameTime = kMinDateTime;  // of the last frame
  float GameUpdateTimer = 0;         // seconds not yet turned into ticks
  int WaterTickCount = 0;            // until the tiles drink again
  int MonsterUpdateTick = 0;         // gathered for the next creature step
  WeatherType CurrentWeather = WeatherType::NONE;
  DateTime NextWeatherUpdateTime = kMinDateTime;

  // The search clock.
  MonsterRef NextMonsterData;
  int NextMonsterTick = 0;
  SearchMonsterState NextMonsterState = SearchMonsterState::None;
  CountMap NextMonsterCandidate;  // birth weights by species
  bool AutoSearch = false;
  int currentMagnifierItemID = 0;

  // Progress. The three arrays stay empty until they are first used.
  std::vector<int> _AchievementCounter;
  std::vector<int> _AchievementRewardCounter;
  std::vector<bool> _AchievementFlag;
  std::vector<std::string> hintRecord;  // the banners shown so far
  MissionData missionData;
  bool SunAvailable = false;
  bool CoralPurchased = false;
  bool PrehistoryPurcahsed = false;
  bool IsEnd = false;
  bool HasRate = false;
  int UsedMeteor = 0;
  int UsedMonsterBoost = 0;
  int UsedDNAStore = 0;

  // Login days.
  DateTime lastLoginTime = kMinDateTime;
  int continousLoginDays = 0;
  int LastGetloginRewardDay = 0;  // day of the month
  int LoginRewardsDays = 0;
  bool IsGetLoginRewards = true;

  // Settings.
  bool isMusicOn = false;
  bool isSEOn = false;
  bool isInformOn = false;
  bool isWeatherOn = false;
  bool isAnimalOn = false;  // every creature is shown, not just one of each species
  DeviceLanguage currentLanguage = DeviceLanguage::English;
  GraphicLevel graphicLevel = GraphicLevel::High;

  // Campaigns.
  SeasonEventData seasonEventData;
  std::vector<MergeEventData> MergeEventDatas;
  std::vector<CollectEventData> CollectEventDatas;
  DateTime LastGetShootingStar = kMinDateTime;
  int EventADCounter = 1;
  int EventADFreeTimes = 1;
  int EventADBoxTimes = 1;

  // The version that last loaded this record.
  std::string LastVersion;
  int LastVersionCode = 0;

  // Only older saves fill these.
  int _OldEnergy = 0;
  int MeteorInvetory = 0;
  int CleanerInvetory = 0;
  int DNAStoreInvetory = 0;
  int PoisonInvetory = 0;
  CountMap DNAStorage;
  int UsedPoison = 0;
  bool IsLakeMonsterAvailable = false;
};

}  // namespace pallidora
