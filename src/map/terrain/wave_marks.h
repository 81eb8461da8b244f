#pragma once

#include "engine/graphics/draw_list.h"
#include "map/terrain/terrain_shape.h"

namespace pallidora {

// The little waves that come and go on open water.
class WaveMarks {
 public:
  WaveMarks(SpriteRef sprite, const TerrainShape& shape);

  // Only those that the main camera sees.
  void Draw(DrawList& list, double seconds) const;

 private:
  struct Mark {
    Vec2 place;
    float size, phase;
  };

  SpriteRef sprite;
  std::vector<Mark> marks;
};

}  // namespace pallidora
