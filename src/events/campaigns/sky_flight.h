#pragma once

#include "engine/scene/scene_object.h"

namespace pallidora {

// A straight flight from far outside the map, over the place that the camera looks at, and onwards.
struct SkyFlight {
  static SkyFlight OverCamera();

  // Puts a flyer, which is drawn facing left, at the start, facing its way.
  void Launch(SceneObject& flyer) const;
  void Move(SceneObject& flyer, float distance) const;

  Vec3 StartPos{0, 0, 0};
  Vec3 EndPos{0, 0, 0};
};

}  // namespace pallidora
