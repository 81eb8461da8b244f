#pragma once

#include <vector>

#include "engine/world/graphic.h"

namespace pallidora {

// Lists the map's graphics that are in view, deepest first; those of one depth keep their hierarchy order.
class WorldPainter {
 public:
  void Paint(const SceneObject& top, const Rect& visible, DrawList& list);

 private:
  struct Entry {
    float depth;
    int order;
    const Graphic* graphic;
  };

  void Gather(const SceneObject& object, const Rect& visible);

  std::vector<Entry> entries;
};

}  // namespace pallidora
