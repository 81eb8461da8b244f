/*
 * Defines how a game's state is laid out in the stored bytes. Each Schema names the members of one
 * type with their field numbers, and Fields passes these pairs to whatever `field` it is given, so
 * the writer and the reader cannot drift apart. EncodeSave and DecodeSave start from SaveData,
 * whose list leads to the nested types. A member that is missing from its list is not saved and
 * keeps its default after loading.
 */
#include "core/save/save_data.h"

#include <protozero/exception.hpp>

#include "core/save/wire_format.h"

namespace pallidora {

// These lists are the save format: one drives both the writer and the reader. A number is never changed or reused.

// A tile has no saved fields, so a list of tiles keeps only its length.
template <>
struct Schema<Handle<TileGround>> {
  static void Fields(auto) {}
};

// Used for the place of a decoration. The reader accepts whatever number is stored, so
// RepairPlayer later drops a decoration whose coordinates are not finite.
template <>
struct Schema<CustomVector3> {
  static void Fields(auto field) {
    field(1, &CustomVector3::x);
    field(2, &CustomVector3::y);
    field(3, &CustomVector3::z);
  }
};

// Decorations are kept in a map, and RepairPlayer checks the key and the Coordinate saved here
// separately, since both come from the stored bytes.
template <>
struct Schema<DecorationItem> {
  static void Fields(auto field) {
    field(1, &DecorationItem::ItemID);
    field(2, &DecorationItem::Coordinate);
    field(3, &DecorationItem::LastTime);
    field(4, &DecorationItem::CreateTime);
    field(5, &DecorationItem::IsTimeLimit);
    field(6, &DecorationItem::XCoordinate);
    field(7, &DecorationItem::YCoordinate);
  }
};

// The parent tile is not saved, only its _AreaTag. For a creature still being sought, LoadRecord
// finds the tile again by that tag, and RepairSearch drops the creature if there is no such tile.
template <>
struct Schema<MonsterData> {
  static void Fields(auto field) {
    field(10, &MonsterData::_BornTime);
    field(20, &MonsterData::_MonsterID);
    field(30, &MonsterData::_DeadCount);
    field(40, &MonsterData::_isDying);
    field(50, &MonsterData::_AreaTag);
    field(60, &MonsterData::_ViewIndex);
    field(70, &MonsterData::_IsShow);
  }
};

// _AreaTag decides which tile takes the record when it is loaded, so changing how tags are formed
// would orphan saved tiles. The creatures of a tile are saved inside its record. The combine
// fields depend on each other: RepairTile checks the flag against the type and clears both if they
// disagree.
template <>
struct Schema<TileGroundData> {
  static void Fields(auto field) {
    field(10, &TileGroundData::_AreaTag);
    field(20, &TileGroundData::_CurrentGroundType);
    field(21, &TileGroundData::IsCombineGround);
    field(22, &TileGroundData::IsCombineCenter);
    field(23, &TileGroundData::CombineCenter_coorX);
    field(24, &TileGroundData::CombineCenter_coorY);
    field(25, &TileGroundData::CombineType);
    field(26, &TileGroundData::DirectRight);
    field(30, &TileGroundData::_Water);
    field(40, &TileGroundData::_Food);
    field(60, &TileGroundData::_Toxic);
    field(72, &TileGroundData::_ToxicTickCount);
    field(80, &TileGroundData::_monsters);
    field(90, &TileGroundData::_Effects);
  }
};

// ID repeats the key under which the entry is stored, and RepairEncyclopaedia makes the two agree.
// fileList holds photo numbers as text, and currentSkinState one state for each look.
template <>
struct Schema<MonsterIllustrationData> {
  static void Fields(auto field) {
    field(10, &MonsterIllustrationData::ID);
    field(20, &MonsterIllustrationData::currentState);
    field(30, &MonsterIllustrationData::coverIndex);
    field(40, &MonsterIllustrationData::fileList);
    field(50, &MonsterIllustrationData::currentSkinState);
  }
};

// TargetGround refers to tiles and therefore comes back without knowing which ones. LoadRecord
// calls RelinkTargetGround for this, after the tiles have received their records.
template <>
struct Schema<MissionData> {
  static void Fields(auto field) {
    field(30, &MissionData::missionTicks);
    field(60, &MissionData::IsMissionComplete);
    field(61, &MissionData::IsGetReward);
    field(70, &MissionData::HotelCondition);
    field(71, &MissionData::ApeCondition);
    field(81, &MissionData::ConchTick);
    field(82, &MissionData::RecycleMaxLastUpdateTime);
    field(84, &MissionData::CurrentMissionID);
    field(85, &MissionData::SeasonMissionID);
    field(86, &MissionData::StoredMissionCount);
    field(87, &MissionData::TargetID);
    field(88, &MissionData::TargetQuantities);
    field(90, &MissionData::hasReadMission);
    field(91, &MissionData::TargetGround);
  }
};

// The gaps between the numbers carry no meaning for the reader. Some flags here are cleared by
// migration steps, such as the four from 64 to 67 in ResetChristmas, so that a reward can be
// earned anew. Renaming a member does not affect old saves, because only its number is stored.
template <>
struct Schema<SeasonEventData> {
  static void Fields(auto field) {
    field(1, &SeasonEventData::lastNianAppearTime);
    field(2, &SeasonEventData::nianHP);
    field(56, &SeasonEventData::GiftPerDay);
    field(57, &SeasonEventData::LastGiftTime);
    field(64, &SeasonEventData::IsHedgehogComplete);
    field(65, &SeasonEventData::IsYakComplete);
    field(66, &SeasonEventData::IsStegosaurusComplete);
    field(67, &SeasonEventData::IsSnowmanComplete);
    field(100, &SeasonEventData::RedEnvelpeLimit);
    field(110, &SeasonEventData::isGetEarthHourPolarBear);
    field(112, &SeasonEventData::EarthHourCollectRewardFlag);
    field(113, &SeasonEventData::EarthHourVipCollectRewardFlag);
    field(120, &SeasonEventData::isGetPrideGift);
    field(130, &SeasonEventData::CollectCount);
    field(131, &SeasonEventData::MeteorCollectRewardFlag);
    field(140, &SeasonEventData::LastMeteorCollectTime);
    field(141, &SeasonEventData::MeteorCollectTimes);
    field(143, &SeasonEventData::NewYearCollectRewardFlag);
    field(144, &SeasonEventData::NewYearVipCollectRewardFlag);
    field(145, &SeasonEventData::MeteorVipCollectRewardFlag);
    field(150, &SeasonEventData::IsEarthDayFirstLogin);
    field(152, &SeasonEventData::EarthDayCollectRewardFlag);
    field(153, &SeasonEventData::EarthDayVipCollectRewardFlag);
    field(155, &SeasonEventData::SummerEventCollectRewardFlag);
    field(156, &SeasonEventData::SummerEventVipCollectRewardFlag);
    field(160, &SeasonEventData::NormalHurricanTimer);
    field(161, &SeasonEventData::GiftHurricanTimer);
    field(162, &SeasonEventData::HurricanCount);
    field(164, &SeasonEventData::FourthAnniversaryCollectRewardFlag);
    field(165, &SeasonEventData::FourthAnniversaryVipCollectRewardFlag);
  }
};

// Stored in a list with one record per campaign, where EventID tells the records apart.
template <>
struct Schema<MergeEventData> {
  static void Fields(auto field) {
    field(1, &MergeEventData::EventID);
    field(2, &MergeEventData::GiftPerDay);
    field(3, &MergeEventData::LastGiftTime);
  }
};

// Number 2 is absent. An unused number does not show whether some stored save holds a value under
// it, so a new field is better placed above the highest one.
template <>
struct Schema<CollectEventData> {
  static void Fields(auto field) {
    field(1, &CollectEventData::EventID);
    field(3, &CollectEventData::CollectRewardFlag);
    field(4, &CollectEventData::VipCollectRewardFlag);
    field(5, &CollectEventData::CollectCount);
  }
};

// What Parameter holds depends on the visitor. For the ships of MonsterHunter and MonsterAdopt,
// the repair reads it as a species, and for EventStore as a key of the store table. These readings
// must stay the same for saved visits to keep their sense.
template <>
struct Schema<EventData> {
  static void Fields(auto field) {
    field(10, &EventData::_Expired);
    field(20, &EventData::_Ticks);
    field(30, &EventData::_Type);
    field(40, &EventData::Coordinate_x);
    field(41, &EventData::Coordinate_y);
    field(50, &EventData::Parameter);
    field(60, &EventData::hasReward);
    field(70, &EventData::EventShopProducts);
  }
};

// _EventDataCache is the offer that belongs to _CurrentShipEventType. The two are stored
// separately, so a damaged save can hold a ship without its offer; RepairVisitors then resets the
// ship.
template <>
struct Schema<EventManager> {
  static void Fields(auto field) {
    field(10, &EventManager::_EventDataList);
    field(50, &EventManager::_GoodShipCooldown);
    field(51, &EventManager::_GoodShipCapital);
    field(52, &EventManager::_SuperGoodShipLastTime);
    field(100, &EventManager::_CurrentShipEventType);
    field(110, &EventManager::isPlayerOrder);
    field(130, &EventManager::_EventDataCache);
    field(140, &EventManager::DecompositionRemainTimes);
    field(150, &EventManager::ResultList);
  }
};

// Energy has two numbers because its type differs: 10 holds a whole number and 11 a float, which
// the wire format encodes in different ways. A migration step adds the first to the second. Fields
// that only older saves fill have to stay in the list, or their contents would be lost before
// migration could use them.
template <>
struct Schema<PlayerData> {
  static void Fields(auto field) {
    field(10, &PlayerData::_OldEnergy);
    field(11, &PlayerData::_Energy);
    field(20, &PlayerData::GameCoin);
    field(30, &PlayerData::GameTime);
    field(40, &PlayerData::WaterTickCount);
    field(50, &PlayerData::GameUpdateTimer);
    field(60, &PlayerData::WindmillLevel);
    field(70, &PlayerData::_AchievementCounter);
    field(71, &PlayerData::_AchievementRewardCounter);
    field(72, &PlayerData::_AchievementFlag);
    field(80, &PlayerData::MeteorInvetory);
    field(81, &PlayerData::UsedMeteor);
    field(82, &PlayerData::UsedMonsterBoost);
    field(83, &PlayerData::CleanerInvetory);
    field(84, &PlayerData::DNAStoreInvetory);
    field(85, &PlayerData::UsedDNAStore);
    field(86, &PlayerData::PoisonInvetory);
    field(87, &PlayerData::UsedPoison);
    field(90, &PlayerData::currentMagnifierItemID);
    field(100, &PlayerData::NextMonsterData);
    field(101, &PlayerData::NextMonsterTick);
    field(103, &PlayerData::AutoSearch);
    field(104, &PlayerData::NextMonsterCandidate);
    field(105, &PlayerData::NextMonsterState);
    field(108, &PlayerData::MonsterUpdateTick);
    field(110, &PlayerData::IsLakeMonsterAvailable);
    field(120, &PlayerData::SunAvailable);
    field(130, &PlayerData::lastLoginTime);
    field(140, &PlayerData::continousLoginDays);
    field(141, &PlayerData::LastGetloginRewardDay);
    field(142, &PlayerData::LoginRewardsDays);
    field(143, &PlayerData::IsGetLoginRewards);
    field(150, &PlayerData::hintRecord);
    field(160, &PlayerData::isMusicOn);
    field(170, &PlayerData::isSEOn);
    field(180, &PlayerData::isInformOn);
    field(181, &PlayerData::isWeatherOn);
    field(182, &PlayerData::isAnimalOn);
    field(190, &PlayerData::currentLanguage);
    field(191, &PlayerData::graphicLevel);
    field(200, &PlayerData::missionData);
    field(210, &PlayerData::IsEnd);
    field(220, &PlayerData::HasRate);
    field(230, &PlayerData::DNAStorage);
    field(240, &PlayerData::ItemBag);
    field(304, &PlayerData::CoralPurchased);
    field(305, &PlayerData::PrehistoryPurcahsed);
    field(310, &PlayerData::LastGetShootingStar);
    field(315, &PlayerData::CurrentWeather);
    field(316, &PlayerData::NextWeatherUpdateTime);
    field(400, &PlayerData::Decorations);
    field(500, &PlayerData::seasonEventData);
    field(501, &PlayerData::MergeEventDatas);
    field(502, &PlayerData::CollectEventDatas);
    field(610, &PlayerData::EventADCounter);
    field(620, &PlayerData::EventADFreeTimes);
    field(900, &PlayerData::LastVersion);
    field(910, &PlayerData::LastVersionCode);
    field(930, &PlayerData::EventADBoxTimes);
  }
};

// A valid message may lack some of these fields, so successful decoding does not prove that the
// player or the visitors are there. LoadRecord keeps its current visitors if they are missing.
template <>
struct Schema<SaveData> {
  static void Fields(auto field) {
    field(10, &SaveData::playerData);
    field(30, &SaveData::tileGroundDatas);
    field(50, &SaveData::eventManager);
    field(60, &SaveData::monsterIllustration);
  }
};

std::string EncodeSave(const SaveData& save) { return wire::WriteRecord(save); }

// The caller gets either a complete result or an exception; what had been read before the error is
// discarded.
SaveData DecodeSave(std::string_view bytes) {
  SaveData save;
  try {
    wire::ReadRecord(bytes, save);
  } catch (const protozero::exception& error) {
    // Turns the library's exception into the project's own, so that callers need not know
    // protozero.
    throw SaveFormatError(error.what());
  }
  return save;
}

}  // namespace pallidora
