#pragma once

#include <memory>

#include "engine/base/clock.h"
#include "engine/base/handle.h"

namespace pallidora {

class TileGround;
struct MonsterData;
struct MonsterTableData;

// A creature's record stays valid for as long as its tile, a view, a dialog or a sequence holds it.
using MonsterRef = std::shared_ptr<MonsterData>;

// One creature.
struct MonsterData : std::enable_shared_from_this<MonsterData> {
  // The creature is not yet among the tile's own; see TileGround::AddMonster.
  static MonsterRef CreateWithID(int ID, TileGround* parent);
  // Links the record to its tile and its species.
  void SetDataFromRecord(TileGround* parent);

  void UpdateMonsterData(int ticks);
  void SetDying(bool isDying);
  // Does nothing to a species that cannot die.
  void Die();
  bool isDead() const { return _isDead; }
  bool IsMutation() const;
  void SetShowState(bool isShown) { _IsShow = isShown; }

  DateTime _BornTime = kMinDateTime;
  int _MonsterID = 0;
  int _DeadCount = -1;  // ticks left while dying
  bool _isDying = false;
  int _AreaTag = 0;
  int _ViewIndex = 0;  // its look; 0 is the base look
  bool _IsShow = false;

  // Not saved.
  const MonsterTableData* _MonsterTableData = nullptr;
  Handle<TileGround> _Parent;
  bool _isDead = false;
  bool _hungry = false;
  bool _homeless = false;
};

}  // namespace pallidora
