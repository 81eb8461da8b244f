/*
 * Answers questions about the planet's creatures by walking the tiles' own lists afresh on each
 * call, and sets which creatures are shown. The results are separate vectors of shared records, so
 * changing a vector leaves the tiles as they were, while changing a record changes the creature
 * itself.
 */
#include <algorithm>
#include <set>

#include "core/player/player.h"

namespace pallidora {

std::vector<MonsterRef> Player::GetAllMonsterData() const {
  std::vector<MonsterRef> creatures;
  for (const TileGround* tile : _tileGrounds) {
    creatures.insert(creatures.end(), tile->GetMonsterData().begin(), tile->GetMonsterData().end());
  }
  return creatures;
}

// Takes at most one creature from each tile, so the result can be shorter than GetMonsterCount,
// which counts them all.
std::vector<MonsterRef> Player::GetMonsterDataByID(int id) const {
  std::vector<MonsterRef> creatures;
  for (const TileGround* tile : _tileGrounds) {
    if (MonsterRef creature = tile->GetMonsterData(id)) creatures.push_back(std::move(creature));
  }
  return creatures;
}

std::vector<MonsterRef> Player::GetMonsterDataByRankRange(int lowerBound, int upperBound) const {
  std::vector<MonsterRef> creatures = GetAllMonsterData();
  std::erase_if(creatures, [&](const MonsterRef& creature) {
    const int rank = creature->_MonsterTableData->Rank;
    // Both bounds are exclusive: 2 and 5 keep ranks 3 and 4.
    return rank <= lowerBound || rank >= upperBound;
  });
  return creatures;
}

int Player::GetMonsterCount(int id) const {
  int count = 0;
  for (const TileGround* tile : _tileGrounds)
    count += std::ranges::count(tile->GetMonsterData(), id, &MonsterData::_MonsterID);
  return count;
}

int Player::CountMonsters() const {
  int count = 0;
  for (const TileGround* tile : _tileGrounds) count += tile->GetMonsterData().size();
  return count;
}

int Player::GetVitalTileCount() const {
  return std::ranges::count_if(_tileGrounds, [](const TileGround* tile) { return !tile->GetMonsterData().empty(); });
}

void Player::SetAllMonsterViewState() {
  _playerData.isAnimalOn ? SetShowAllMonsterViewState() : SetShowSingleMonsterViewState();
}

void Player::SetShowAllMonsterViewState() {
  for (const MonsterRef& creature : GetAllMonsterData()) creature->_IsShow = true;
}

void Player::SetShowSingleMonsterViewState() {
  std::set<int> shown;
  // The insertion succeeds only for the first creature of a species in tile order, so that one is
  // shown and the rest are hidden.
  for (const MonsterRef& creature : GetAllMonsterData()) creature->_IsShow = shown.insert(creature->_MonsterID).second;
}

bool Player::PrepareMoai() {
  constexpr TileCell kMoaiCell{38, 12};
  // True only when the entry is new; an existing one keeps its cell.
  return MapMonsterDic.emplace(Species::Moai, kMoaiCell).second;
}

}  // namespace pallidora
