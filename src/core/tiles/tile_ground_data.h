#pragma once

#include <vector>

#include "core/creatures/monster_data.h"
#include "foundation/ground_type.h"

namespace pallidora {

// Coral tiles lie under the sea, where rain and sun trade places. Coral and prehistory tiles open through play.
enum class TileSeries { Default, Coral, Prehistory, Iceberg };

enum class TileGroundEffectType { MeteorFire, Hotel, Ape, Reserve, Fire, Bulldozer };

// The saved state of one tile.
struct TileGroundData {
  int _AreaTag = 0;
  GroundType _CurrentGroundType = GroundType::EGT_None;
  // The tiles of a combined area pool their water on its centre.
  bool IsCombineGround = false;
  bool IsCombineCenter = false;
  int CombineCenter_coorX = 0;
  int CombineCenter_coorY = 0;
  GroundType CombineType = GroundType::EGT_None;
  bool DirectRight = false;  // a three-tile area lies to the right of its centre
  int _Water = 0;
  int _Food = 0;
  int _Toxic = 0;
  int _ToxicTickCount = 0;
  std::vector<MonsterRef> _monsters;
  std::vector<TileGroundEffectType> _Effects;
};

}  // namespace pallidora
