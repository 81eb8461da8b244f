#pragma once

#include "engine/base/math.h"
#include "engine/scene/scene_object.h"

namespace pallidora {

// What photo mode asks of the map's camera, cloud and sound. By itself it only remembers whom it follows.
class PhotoSet {
 public:
  void CameraFocus(SceneObject& target, bool /*offsetAvailable*/) { followed = target; }
  void CancelFocus() { followed = nullptr; }
  bool isFocus() const { return static_cast<bool>(followed); }
  void setOffsetAvailable(bool) {}
  // The guide cloud flies there on a curve and strikes its pose.
  void PoseCloud(Vec3 /*place*/, float /*seconds*/) {}
  void PlayCameraSoundEffect() {}

 private:
  Handle<SceneObject> followed;
};

}  // namespace pallidora
