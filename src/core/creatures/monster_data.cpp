/*
 * Creates creature records and carries them through dying: SetDying starts a countdown,
 * UpdateMonsterData runs it down, and Die takes the creature off its tile.
 */
#include "core/creatures/monster_data.h"

#include "core/player/player.h"
#include "engine/base/log.h"
#include "foundation/saturate.h"

namespace pallidora {

MonsterRef MonsterData::CreateWithID(int ID, TileGround* parent) {
  auto creature = std::make_shared<MonsterData>();
  creature->_MonsterID = ID;
  creature->_IsShow = true;
  creature->SetDataFromRecord(parent);
  return creature;
}

// Must run before Die or IsMutation, which both read the species row without a null check.
void MonsterData::SetDataFromRecord(TileGround* parent) {
  _MonsterTableData = &Tables().GetMonsterTableByID(_MonsterID);
  _Parent = parent;
  if (parent) _AreaTag = parent->_AreaTag;
}

void MonsterData::UpdateMonsterData(int ticks) {
  if (!_isDying) return;
  AddSaturating(_DeadCount, -ticks);
  if (_DeadCount <= 0) Die();
}

void MonsterData::SetDying(bool isDying) {
  // Only the change to dying sets the countdown, so repeated calls do not prolong it. A creature
  // that recovers and sickens again gets the full time.
  if (isDying && !_isDying) {
    _DeadCount = GlobalDefine::MonsterDyingTicks;
    LogInfo("dying {}", _MonsterID);
  }
  _isDying = isDying;
}

void MonsterData::Die() {
  if (_isDead || !_MonsterTableData->Deadable) return;
  _isDead = true;
  if (_Parent) _Parent->RemoveMonster(shared_from_this());
}

bool MonsterData::IsMutation() const {
  const MonsterSkinData* skin = _MonsterTableData->Skin(_ViewIndex);
  return skin && skin->SkinType == MonsterSkinType::Mutation;
}

}  // namespace pallidora
