#pragma once

#include "engine/input/input.h"

namespace pallidora {

// Tells a tap from a drag: a finger that strays too far from where it came down cancels its press for good.
struct TapTracker {
  void Press() {
    beginTouch = Input::Current().Pointer();
    isMouseDown = true;
    touchCanceled = false;
  }
  void Hold() { touchCanceled |= glm::distance(Input::Current().Pointer(), beginTouch) > moveCancelBound; }
  // Ends the press, and answers whether it was a tap.
  bool Release() { return std::exchange(isMouseDown, false) && !touchCanceled; }

  float moveCancelBound = 50;  // pixels
  Vec2 beginTouch{0, 0};
  bool isMouseDown = false;
  bool touchCanceled = false;
};

}  // namespace pallidora
