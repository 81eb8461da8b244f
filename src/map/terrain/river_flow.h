#pragma once

#include "engine/graphics/draw_list.h"
#include "map/terrain/terrain_shape.h"

namespace pallidora {

// The water in one river: how far it has run from the lake, the streaks that drift on it and the spray of its falls.
class RiverFlow {
 public:
  RiverFlow(const Watercourse& course, const TerrainShape& shape);

  // The river fills while its source is a lake, and drains otherwise.
  void Advance(float seconds);
  float Reach() const { return reach; }
  void Draw(DrawList& list, double seconds) const;

 private:
  bool IsWetAt(float distance) const;
  void DrawFall(DrawList& list, float brink, double seconds) const;

  const Watercourse* course;
  const TileGround* source;
  // Distances from the spring.
  std::vector<float> brinks;
  float mouth = 0;
  float reach = 0;
};

}  // namespace pallidora
