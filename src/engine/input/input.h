#pragma once

#include <span>

#include "engine/base/signal.h"
#include "engine/input/input_frame.h"

namespace pallidora {

class Collider;

// This frame's fingers, and their delivery to widgets and colliders.
class Input {
 public:
  static Input& Current();

  std::span<const Touch> Touches() const { return frame.touches; }
  // The first touch, or none.
  const Touch* Finger() const { return frame.touches.empty() ? nullptr : &frame.touches.front(); }
  // Whether there is a finger and it was over the interface as this frame began.
  bool IsFingerOverUI() const { return fingerIsOverUI; }
  // Where the finger is, or was last, in screen pixels and on the map.
  Vec2 Pointer() const { return pointer; }
  Vec2 PointerInWorld() const;

  void Deliver(InputFrame newFrame);

  Signal<> BackPressed;

 private:
  void DeliverToColliders(const Touch& finger);

  InputFrame frame;
  Vec2 pointer{0, 0};
  bool fingerIsOverUI = false;
  Handle<Collider> pressed;
};

}  // namespace pallidora
