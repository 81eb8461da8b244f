/*
 * Keeps the achievement counters and announces each tier when its target is met. Counters change
 * first and achievementChecker then compares them with the next unclaimed tier; it hands out no
 * reward itself. The hint record remembers what was announced, so checking again is harmless.
 */
#include <algorithm>

#include "core/player/player.h"
#include "foundation/saturate.h"
#include "foundation/species_ids.h"

namespace pallidora {
namespace {

// The flag of each ground family that a geologist must have seen; 0 for any other ground.
int FamilyFlagOf(GroundType ground) {
  using enum GroundType;
  // The position in this list is the flag number, from 1 for grassland to 9 for seaside.
  // Reordering it would change the meaning of flags already set.
  constexpr GroundType kFamilies[] = {EGT_Grassland_1,   EGT_HighGrassland_1, EGT_Bush_1, EGT_Forest_1,
                                      EGT_SmallForest_1, EGT_Rainforest_1,    EGT_Snow,   EGT_Lake,
                                      EGT_Seaside_1};
  for (int flag = 1; const GroundType family : kFamilies) {
    const bool hasStages = family != EGT_Snow && family != EGT_Lake;
    if (hasStages ? IsStageOf(ground, family) : ground == family) return flag;
    ++flag;
  }
  return 0;
}

// Must equal the length of kFamilies, as updateAchievement counts this many flags.
constexpr int kFamilyCount = 9;

}  // namespace

void Player::AdvanceAchievement(AchievementCounter counter, int amount) {
  AddSaturating(_playerData.AchievementCounter(counter), amount);
  achievementChecker(counter);
}

void Player::achievementChecker(AchievementCounter counter) {
  const AchievementTableData& row = Tables().GetAchievementTableByID(static_cast<int>(counter));
  const int claimed = _playerData.AchievementRewardCounter(counter);
  // The number of claimed tiers is also the index of the next target, so the bound is tested
  // before the array is read. A target of 0 ends a row with fewer tiers.
  if (claimed >= AchievementTableData::kTierCount || row.Target[claimed] == 0) return;
  // Only one tier is looked at. With targets of 10 and 50, a count of 60 announces tier 1 alone;
  // tier 2 has to wait until tier 1 is claimed and a check runs again.
  if (_playerData.AchievementCounter(counter) < row.Target[claimed]) return;

  const std::string tier = std::to_string(claimed + 1);
  // Title 1200 at tier 2, for example, gives the key "12002".
  const std::string key = std::to_string(row.Title) + tier;
  if (std::ranges::count(_playerData.hintRecord, key) > 0) return;
  _playerData.hintRecord.push_back(key);
  AchievementReached.Emit(Tables()._LocalizationTextTable.at(row.Title).textDic.at(_CurrentLanguage()) + tier);
}

void Player::NoteGroundReached(GroundType ground) {
  if (const int flag = FamilyFlagOf(ground)) _playerData.AchievementFlag()[flag] = true;
}

void Player::updateAchievement() {
  // Entry 0 is skipped because FamilyFlagOf uses 0 for ground outside the families.
  const auto firstFlag = _playerData.AchievementFlag().begin() + 1;
  // Recounted from the flags each time, so reaching the same family twice adds nothing.
  _playerData.AchievementCounter(AchievementCounter::Geologist) = std::count(firstFlag, firstFlag + kFamilyCount, true);
  achievementChecker(AchievementCounter::Geologist);
}

void Player::CountMeteorVictim(const MonsterData& victim) {
  // A prehistoric victim advances both counters.
  if (Tables().GetSpecialMonsterDic(TableManager::kPrehistoryGroup).contains(victim._MonsterID)) {
    AdvanceAchievement(AchievementCounter::ExtictAgain);
  }
  AdvanceAchievement(AchievementCounter::The_Executioner);
}

AchievementCounter Player::LegendChecker(int monsterId) {
  switch (monsterId) {
    case Species::ForestStag:
      return AchievementCounter::Deep_Forest;
    case Species::LakeSerpent:
      return AchievementCounter::Reflection;
    case Species::Sphinx:
      return AchievementCounter::Mirage;
    case Species::Phoenix:
      return AchievementCounter::Mountain_Top;
    case Species::Kraken:
      return AchievementCounter::Ocean_Current;
    case Species::Yeti:
      return AchievementCounter::Blizzard;
    case Species::FeatheredSerpent:
      return AchievementCounter::RainForest;
    case Species::Unicorn:
      return AchievementCounter::Unicorn;
    default:
      return AchievementCounter::None;
  }
}

void Player::checkLegendAchievement(int monsterId) {
  const AchievementCounter legend = LegendChecker(monsterId);
  if (legend == AchievementCounter::None) return;
  // Set rather than added to, so meeting the same legend again changes nothing.
  _playerData.AchievementCounter(legend) = 1;
  achievementChecker(legend);
}

}  // namespace pallidora
