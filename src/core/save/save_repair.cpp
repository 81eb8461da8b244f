/*
 * Makes a decoded save fit for the rest of the game by checking its values against the enums, the
 * tables and the ranges that the rules rely on. RepairSave sends one Repairer through the player,
 * the tiles, the visitors and the encyclopaedia. Each fault goes through Check, which logs it and
 * sets hasRepaired, and the value is then clamped, replaced or removed. It runs before LoadRecord
 * moves the data into the player, but needs the tables and the player's tiles to exist already.
 */
#include "core/save/save_repair.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/player/player.h"
#include "engine/base/log.h"
#include "foundation/enum_names.h"
#include "foundation/text/language_select.h"

namespace pallidora {
namespace {

constexpr int kLargest = std::numeric_limits<int>::max();
// More than a return from the background can leave on the timer, and still quick to run.
constexpr float kLongestBacklogSeconds = 7 * 86'400;

bool IsItem(int id) { return Tables()._ItemTable.contains(id); }
bool IsSpecies(int id) { return Tables()._MonsterTable.contains(id); }
// Both tests are needed: a value can belong to the enum and still have no row in the table.
bool IsGround(GroundType ground) {
  return IsGroundType(static_cast<int>(ground)) && Tables()._GroundInfoTable.contains(static_cast<int>(ground));
}
// One sum is enough, since an infinity or a NaN in a coordinate carries through it. Opposite
// infinities add up to NaN.
bool IsFinite(const CustomVector3& point) { return std::isfinite(point.x + point.y + point.z); }

// A photo's number becomes part of a file's path.
bool IsPhotoNumber(const std::string& text) {
  // Nine digits for a 32-bit int, so that each accepted text fits into one. "2147483647" has ten
  // and is refused, although it would fit.
  constexpr size_t kMostDigits = std::numeric_limits<int>::digits10;
  return !text.empty() && text.size() <= kMostDigits && text.find_first_not_of("0123456789") == text.npos;
}

// Whether a ship has the record that its offer needs.
bool IsOfferComplete(ShipEventType ship, const EventData* offer) {
  using enum ShipEventType;
  // Has no default, so a stored number that is no ship type falls through to the false at the end.
  switch (ship) {
    case None:
    case Hotel:
    case GoodShip:
    case Decomposition:
    case Ape:
      return true;
    case TourGroup:
      return offer && offer->_Type == IslandEventType::TourGroup;
    case Gardener:
    case Bulldozer:
      return offer && offer->Tile();
    case MonsterHunter:
      // A hunter may come without a species, which is stored as 0; an adoption may not.
      return offer && (offer->Parameter == 0 || IsSpecies(offer->Parameter));
    case MonsterAdopt:
      return offer && IsSpecies(offer->Parameter);
    case EventStore:
      return offer && Tables()._EventStoreTable.contains(offer->Parameter);
  }
  return false;
}

class Repairer {
 public:
  // The player record must be present; the visitors may be missing.
  void Repair(SaveData& save) {
    RepairPlayer(*save.playerData);
    for (TileGroundData& tile : save.tileGroundDatas) RepairTile(tile);
    if (save.eventManager) RepairVisitors(*save.eventManager);
    RepairEncyclopaedia(save.monsterIllustration);
  }

  // Stays true once a fault has been noted, whatever follows.
  bool hasRepaired = false;

 private:
  // Notes a fault, unless the value is sound.
  bool Check(bool isSound, std::string_view what) {
    if (!isSound) LogWarning("The save holds an impossible {}", what);
    hasRepaired |= !isSound;
    return isSound;
  }

  // A NaN fails both comparisons and differs from itself, so it becomes 0 before the clamp: a NaN
  // timer ends at 0. T is deduced from the value alone, and the limits convert to it.
  template <typename T>
  void Clamp(T& value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest, std::string_view what) {
    if (!Check(value >= lowest && value <= highest, what))
      value = std::clamp(value == value ? value : T{}, lowest, highest);
  }

  template <typename Enum>
  void KeepMember(Enum& value, Enum fallback, std::string_view what) {
    if (!Check(IsMember(value), what)) value = fallback;
  }

  // Continues from the iterator that erase returns, as the old one is no longer valid. This works
  // for lists and maps alike.
  void KeepIf(auto& elements, const auto& isSound, std::string_view what) {
    for (auto element = elements.begin(); element != elements.end();) {
      element = Check(isSound(*element), what) ? std::next(element) : elements.erase(element);
    }
  }

  // A short list is filled up with default values, and a long one loses its end.
  void Resize(auto& list, size_t size, std::string_view what) {
    if (!Check(list.size() == size, what)) list.resize(size);
  }

  // False when the creature is beyond repair.
  bool RepairCreature(MonsterData& creature) {
    // An unknown species is not noted here. Callers pass the result to Check under a name of their
    // own, which keeps one fault from being logged twice.
    const MonsterTableData* species = Tables()._MonsterTable.Find(creature._MonsterID);
    if (!species) return false;
    const MonsterSkinData* skin = species->Skin(creature._ViewIndex);
    // Look 0 needs no row. Another look needs a skin whose own index is not 0.
    if (!Check(creature._ViewIndex == 0 || (skin && skin->SkinIndex != 0), "look")) creature._ViewIndex = 0;
    return true;
  }

  void RepairPlayer(PlayerData& data) {
    constexpr float kMostEnergy = 2.f * kLargest;  // The energy of the oldest saves is added without the cap.
    Clamp(data._Energy, -kMostEnergy, kMostEnergy, "energy");
    Clamp(data.GameUpdateTimer, -kLongestBacklogSeconds, kLongestBacklogSeconds, "backlog of time");
    // The range that UseWater keeps between calls, with 0 allowed as well. A count far below zero
    // would make its loop run very long.
    Clamp(data.WaterTickCount, 0, GlobalDefine::ConsumeTicks, "water countdown");
    Clamp(data.MonsterUpdateTick, 0, kLargest, "creature countdown");
    Clamp(data.WindmillLevel, 1, Tables()._WindmillUpgradeTable.size(), "windmill level");
    Clamp(data.LoginRewardsDays, 0, kLargest, "login day");
    Clamp(data.seasonEventData.NormalHurricanTimer, -kLongestBacklogSeconds, kLongestBacklogSeconds, "hurricane timer");
    Clamp(data.seasonEventData.GiftHurricanTimer, -kLongestBacklogSeconds, kLongestBacklogSeconds, "hurricane timer");
    KeepMember(data.CurrentWeather, WeatherType::NONE, "weather");
    KeepMember(data.graphicLevel, GraphicLevel::High, "graphics level");
    // The nearest language is worked out from the old value before the exchange stores it.
    // Traditional Chinese may thus be replaced without the save counting as damaged.
    const DeviceLanguage language = std::exchange(data.currentLanguage, NearestGameLanguage(data.currentLanguage));
    Check(language == data.currentLanguage || language == DeviceLanguage::ChineseTraditional, "language");

    KeepIf(
        data.ItemBag, [](const auto& entry) { return IsItem(entry.first) && entry.second >= 0; }, "item");
    KeepIf(
        data.Decorations,
        [](const auto& entry) {
          return IsItem(entry.second.ItemID) && IsFinite(*entry.first) && IsFinite(entry.second.Coordinate);
        },
        "decoration");
    RepairAchievements(data);
    RepairSearch(data);
    RepairMissions(data.missionData);
  }

  void RepairAchievements(PlayerData& data) {
    const auto fill = [this](auto& slots) {
      // An empty array is sound, because PlayerData fills it on first use.
      if (!slots.empty()) Resize(slots, PlayerData::kAchievementSlots, "number of achievements");
    };
    fill(data._AchievementCounter);
    fill(data._AchievementRewardCounter);
    fill(data._AchievementFlag);
    for (int& claimed : data._AchievementRewardCounter) Clamp(claimed, 0, AchievementTableData::kTierCount, "tier");
  }

  void RepairSearch(PlayerData& data) {
    if (!Check(data.currentMagnifierItemID == 0 || IsItem(data.currentMagnifierItemID), "magnifier"))
      data.currentMagnifierItemID = 0;
    KeepIf(
        data.NextMonsterCandidate, [](const auto& entry) { return IsSpecies(entry.first); }, "search candidate");
    MonsterRef& sought = data.NextMonsterData;
    // LoadRecord will look up this tile, so a creature whose tag matches none is given up.
    if (sought && !Check(RepairCreature(*sought) && Player::Instance()->GetTileByTag(sought->_AreaTag), "search"))
      sought = nullptr;
    // Judged after the creature, which may just have been dropped: without one, None is the sole
    // valid state.
    const bool isStateSound =
        sought ? IsMember(data.NextMonsterState) : data.NextMonsterState == SearchMonsterState::None;
    if (!Check(isStateSound, "search state")) data.NextMonsterState = SearchMonsterState::None;
  }

  void RepairMissions(MissionData& missions) {
    if (!Check(Tables()._MissionQueueTable.contains(missions.CurrentMissionID), "mission"))
      missions.CurrentMissionID = 0;
    Clamp(missions.StoredMissionCount, 0, MissionData::kMostStored, "number of missions");
    Clamp(missions.missionTicks, 0, GlobalDefine::UpdateMissionTick, "mission countdown");
    // The map puts out a piece of litter for each step that is left.
    int longestMission = 0;
    for (const MissionTableData& row : Tables()._MissionQueueTable) {
      for (const auto& [group, mission] : row.missions)
        longestMission = std::max(longestMission, mission.MissionQuantity);
    }
    // Counts below zero are accepted, but not the smallest int, whose negation would overflow.
    Clamp(missions.TargetQuantities, -kLargest, longestMission, "mission target");
  }

  void RepairTile(TileGroundData& tile) {
    if (!Check(IsGround(tile._CurrentGroundType), "ground")) tile._CurrentGroundType = GroundType::EGT_None;
    const bool isKnownArea =
        std::ranges::count(Tables()._CombineWaterRankTable, tile.CombineType, &CombineWaterRankData::type) > 0;
    // A tile in a combined area needs a type that the rank table knows, and a tile outside one
    // must have EGT_None. If not, the tile becomes a single one.
    if (!Check(tile.IsCombineGround ? isKnownArea : tile.CombineType == GroundType::EGT_None, "combined area")) {
      tile.IsCombineGround = tile.IsCombineCenter = false;
      tile.CombineType = GroundType::EGT_None;
    }
    Clamp(tile._Water, 0, GlobalDefine::MaxWater, "amount of water");
    Clamp(tile._Toxic, 0, kLargest, "toxicity");
    KeepIf(tile._Effects, IsMember<TileGroundEffectType>, "effect");
    KeepIf(
        tile._monsters, [this](const MonsterRef& creature) { return RepairCreature(*creature); }, "species");
  }

  void RepairVisitors(EventManager& visitors) {
    Clamp(visitors._GoodShipCapital, 0, EventManager::kMostGoodShipCapital, "good-ship capital");
    Clamp(visitors._GoodShipCooldown, 0, EventManager::kTicksPerGoodShipCapital, "good-ship countdown");
    KeepIf(visitors.ResultList, IsMember<IslandEventType>, "visit result");
    KeepIf(
        visitors._EventDataList, [](const EventRef& visit) { return IsMember(visit->_Type); }, "visit");
    if (!Check(IsOfferComplete(visitors._CurrentShipEventType, visitors._EventDataCache.get()), "ship"))
      visitors.ResetOnAnswer();
    if (visitors._CurrentShipEventType == ShipEventType::EventStore) {
      // An EventStore that passed the check above has its offer, so the cache can be read here.
      Resize(visitors._EventDataCache->EventShopProducts, EventStoreTableData::kProductCount, "number of goods");
    }
  }

  void RepairEncyclopaedia(Encyclopaedia& entries) {
    KeepIf(
        entries, [](const auto& entry) { return IsSpecies(entry.first); }, "encyclopaedia entry");
    for (auto& [id, entry] : entries) {
      // Equal limits force the id to match its key.
      Clamp(entry.ID, id, id, "encyclopaedia id");
      KeepIf(entry.fileList, IsPhotoNumber, "photo");
      constexpr size_t kMostLooks = 1 + MonsterTableData::kSkinCount;
      // Only shortens: a list within the limit is resized to its own size, which Check accepts.
      Resize(entry.currentSkinState, std::min(entry.currentSkinState.size(), kMostLooks), "number of looks");
      for (MonsterState& state : entry.currentSkinState) KeepMember(state, MonsterState::Undiscover, "state of a look");
    }
  }
};

}  // namespace

bool RepairSave(SaveData& save) {
  Repairer repairer;
  repairer.Repair(save);
  return repairer.hasRepaired;
}

}  // namespace pallidora
