#pragma once

#include <vector>

#include "core/creatures/monster_data.h"
#include "engine/base/math.h"

namespace pallidora {

// What the rules need to know of things that exist only on the drawn map. The defaults are those of a planet that
// nobody looks at.
class Scenery {
 public:
  virtual ~Scenery() = default;

  virtual bool HasRainbow(const TileGround&) const { return false; }
  // Sun has followed rain on this tile, which gives it the chance of a rainbow.
  virtual void DrawRainbow(TileGround&) {}

  // Whether a hint announces that species on this tile.
  virtual bool IsHinted(const TileGround&, int /*species*/) const { return false; }
  // A search has used up a hint.
  virtual void RenewHints() {}
  virtual bool HasNianShadow(const TileGround&) const { return false; }

  // The creatures that stand closer than `distance` to a point of the map.
  virtual std::vector<MonsterRef> CreaturesNear(Vec2 point, float distance) const;
};

}  // namespace pallidora
