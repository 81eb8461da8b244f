/*
 * Runs the clock that brings the next creature. AutoSearchUpdate searches the tiles, stores a find
 * and its wait, and moves the state from Wait to Answer once the wait is over; OnAnswerBornAnimal
 * then places the creature, and DiscardMonster returns the state to None. A single counter,
 * NextMonsterTick, serves both as the wait for a found creature and as the pause between searches.
 * Boosts shorten that same counter, and their prices are worked out from it.
 */
#include <algorithm>
#include <cmath>

#include "core/player/player.h"
#include "foundation/saturate.h"
#include "foundation/text/countdown.h"

namespace pallidora {
namespace {

constexpr int kIdleTicks = 300;
constexpr size_t kMostCandidates = 8;
constexpr int kSecondsPerMinute = 60;

// The wait on a planet of ten creatures or more: an S-curve from about 22 minutes towards 500.
int TicksOnBusyPlanet(int creatures) {
  constexpr double kLongestMinutes = 500.5173;
  constexpr double kSpanMinutes = 487.49573;
  constexpr double kMidpointCreatures = 42.39328;
  constexpr double kSteepness = 2.744752;
  // At about 42 creatures the power is 1, so half the span is taken off: 500.5 - 243.7, or about
  // 257 minutes.
  const double minutes = kLongestMinutes - kSpanMinutes / (1 + std::pow(creatures / kMidpointCreatures, kSteepness));
  return static_cast<int>(minutes * kSecondsPerMinute / GlobalDefine::SecondPerTick);
}

// The first tile in shuffled order that yields a creature ends the search. Passing true makes the
// births ignore the player's hints.
MonsterRef SearchEveryTile(Player& player) {
  for (TileGround* tile : player.ShuffleTiles()) {
    if (!player.CheckIslandAvailable(tile->series)) continue;
    if (MonsterRef creature = tile->MonsterBorn(true)) return creature;
  }
  return nullptr;
}

}  // namespace

void Player::AutoSearchUpdate(int ticks) {
  PlayerData& data = _playerData;
  // The counter may drop below zero; the excess is needed further down.
  if (data.NextMonsterTick > 0) data.NextMonsterTick -= ticks;
  if (data.NextMonsterTick > 0) return;

  if (data.NextMonsterData && data.NextMonsterState == SearchMonsterState::Wait) {
    data.NextMonsterState = SearchMonsterState::Answer;
    achievementChecker(AchievementCounter::Stylist);
    return;
  }
  const MonsterRef found = data.AutoSearch ? SearchEveryTile(*this) : nullptr;
  if (!found) {
    // Also reached while automatic search is off, so the next attempt comes after the idle pause
    // rather than on the next update.
    data.NextMonsterTick = kIdleTicks;
  } else if (data.NextMonsterState == SearchMonsterState::None) {
    // Time beyond the end of the last wait counts towards the new one: a counter at -20 turns a
    // wait of 100 ticks into 80. If that uses up the whole wait, the next call moves on to Answer.
    const int overrun = data.NextMonsterTick;
    SetNextMonster(found);
    // Must follow SetNextMonster, which leaves the state at Confirm; the clock only moves on from
    // Wait.
    SetNextMonsterTime();
    AddSaturating(data.NextMonsterTick, overrun);
  }
}

// The creature must have its tile set, since the candidate list is drawn from that tile.
void Player::SetNextMonster(const MonsterRef& data) {
  _playerData.NextMonsterData = data;
  _playerData.NextMonsterCandidate = GetNextMonsterCandidateList(data->_MonsterID, *data->_Parent);
  _playerData.NextMonsterState = SearchMonsterState::Confirm;
}

void Player::SetNextMonsterTime() {
  _playerData.NextMonsterTick = GetMonsterTickFormula();
  _playerData.NextMonsterState = SearchMonsterState::Wait;
}

void Player::DiscardMonster() {
  _playerData.NextMonsterData = nullptr;
  _playerData.NextMonsterTick = kIdleTicks;
  _playerData.NextMonsterState = SearchMonsterState::None;
}

MonsterRef Player::OnAnswerBornAnimal() {
  MonsterRef creature = _playerData.NextMonsterData;
  if (!creature) return nullptr;
  TileGround& tile = *GetTileByTag(creature->_AreaTag);
  const MonsterRef resident = tile.GetMonsterData(creature->_MonsterID);
  // If the same species with the same look already lives on the tile, the waiting record is
  // dropped and the resident stands in for it. A different look joins as a creature of its own.
  if (resident && resident->_ViewIndex == creature->_ViewIndex) {
    creature = resident;
  } else {
    tile.AddMonster(creature);
  }
  CreaturePlaced.Emit(creature);
  if (creature->IsMutation()) AddSaturating(_playerData.AchievementCounter(AchievementCounter::Stylist), 1);
  // The local reference keeps the creature alive after the player data lets go of it here.
  DiscardMonster();
  ForceUpdateMonsterIllustration();
  return creature;
}

int Player::GetMonsterTickFormula() const {
  const int creatures = CountMonsters();
  const auto& firstWaits = GlobalDefine::MonsterBornTick;
  // The table is indexed by the number of creatures, starting at none; the curve takes over where
  // the table ends.
  const int ticks = creatures < std::ssize(firstWaits) ? firstWaits[creatures] : TicksOnBusyPlanet(creatures);
  if (GetCurrentMagnifierType() != MagnifierType::Time) return ticks;
  constexpr double kPercent = 100;
  // The reduction is a percentage, cut to whole ticks: 25 percent of 90 is 22.5, so 22 come off
  // and 68 remain.
  return SaturateToInt(ticks -
                       std::trunc(static_cast<double>(CurrentMagnifier()->ReduceSearchTime) * ticks / kPercent));
}

CountMap Player::GetNextMonsterCandidateList(int nextMonsterID, const TileGround& targetTile) const {
  std::vector<int> ids = targetTile.GetMonsterBornList();
  ids.resize(std::min(ids.size(), kMostCandidates));
  // The cut to eight may have lost the chosen species. It then replaces the first entry, so the
  // list always names it without growing longer.
  if (!ids.empty() && std::ranges::count(ids, nextMonsterID) == 0) ids.front() = nextMonsterID;
  CountMap weights;
  // These are the plain rates, without the crowding and hint adjustments that the draw itself
  // makes.
  for (const int id : ids) weights[id] = targetTile.GetMonsterBornRate(Tables().GetMonsterTableByID(id));
  return weights;
}

float Player::GetNextMonsterTime() const {
  return _playerData.NextMonsterTick * GlobalDefine::SecondPerTick - _playerData.GameUpdateTimer;
}

// Measured against the wait as it would be set now, so a change in the number of creatures or of
// magnifier shifts the value. The lower limit of 1 prevents division by zero.
float Player::GetNextMonsterProgress() const {
  return static_cast<float>(_playerData.NextMonsterTick) / std::max(GetMonsterTickFormula(), 1);
}

std::string Player::GetMonsterTime() const {
  return CountdownText(SaturateToInt(GlobalDefine::SecondPerTick * GetMonsterTickFormula()));
}

int Player::GetBoostMonsterCost() const {
  if (!_playerData.NextMonsterData) return 0;
  // A wait that time away has overrun is below zero until the next step, and must not pay the player.
  const double secondsLeft = GlobalDefine::SecondPerTick * std::max(_playerData.NextMonsterTick, 0);
  // A started unit costs a whole diamond: if one diamond bought 60 seconds, 61 seconds would cost
  // 2.
  return SaturateToInt(std::ceil(secondsLeft / GlobalDefine::SecondsPerDiamond));
}

int Player::GetBoostMonsterEnergyCost() const {
  return SaturateToInt(static_cast<double>(GetBoostMonsterCost()) * GlobalDefine::BoostEnergyCostPerDiamond);
}

bool Player::BoostMonsterWithDiamond() {
  // The price depends on NextMonsterTick, so it has to be paid before the clock is cleared.
  if (!PayDiamonds("BoostMonster", GetBoostMonsterCost(), PriceReport::AsText)) return false;
  BoostMonsterClockWithTime(_playerData.NextMonsterTick);
  return true;
}

bool Player::BoostMonsterWithEnergy() {
  const int cost = GetBoostMonsterEnergyCost();
  if (_playerData.Energy() < cost) return false;
  gainEnergy(-cost);
  BoostMonsterClockWithTime(_playerData.NextMonsterTick);
  return true;
}

void Player::BoostMonsterClockWithTime(int ticks) {
  AddSaturating(_playerData.UsedMonsterBoost, 1);
  // With 100 ticks left, a boost of 30 leaves 70, and one of 100 or more leaves 0. The state is
  // untouched; the next AutoSearchUpdate acts on it.
  _playerData.NextMonsterTick = _playerData.NextMonsterTick > ticks ? _playerData.NextMonsterTick - ticks : 0;
}

const ItemTableData* Player::CurrentMagnifier() const {
  const int id = _playerData.currentMagnifierItemID;
  return id == 0 ? nullptr : &Tables()._ItemTable.at(id);
}

MagnifierType Player::GetCurrentMagnifierType() const {
  const ItemTableData* magnifier = CurrentMagnifier();
  return magnifier ? magnifier->MagnifierType : MagnifierType::None;
}

// These magnifiers limit the draw to their own group of species. Time shortens the wait and
// HighRank raises weights instead, so neither narrows the draw.
bool Player::IsSpecialMagnifier() const {
  const MagnifierType type = GetCurrentMagnifierType();
  return type != MagnifierType::None && type != MagnifierType::Time && type != MagnifierType::HighRank;
}

}  // namespace pallidora
