#pragma once

#include <cstdint>
#include <vector>

#include "engine/world/graphic.h"

namespace pallidora {

// Lists the map's graphics that are in view, deepest first; those of one depth keep their hierarchy order.
class WorldPainter {
 public:
  void Paint(const SceneObject& top, const Rect& visible, DrawList& list);

 private:
  struct Entry {
    std::uint32_t rank;  // the depth, as an integer that is smaller the deeper the graphic
    const Graphic* graphic;
  };

  void Gather(const SceneObject& object, const Rect& visible);
  void SortByRank();

  std::vector<Entry> entries, sorting;
};

}  // namespace pallidora
