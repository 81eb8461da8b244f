#pragma once

#include <vector>

#include "engine/input/input_frame.h"

namespace pallidora {

// Plays the mouse wheel as two fingers that spread or close around the pointer, so the game knows only touches.
class WheelPinch {
 public:
  static constexpr float kZoomPerNotch = 1.15f;

  // Turning away from the player spreads the fingers.
  void Turn(float notches, Vec2 pointer);
  // Drops the turns that are not played yet.
  void Cancel() { notchesLeft = 0; }
  bool IsTouching() const { return halfGap > 0; }

  std::vector<Touch> NextFrame();

 private:
  std::vector<Touch> Fingers(TouchPhase phase, float spread) const;

  float notchesLeft = 0;
  float halfGap = 0;
  Vec2 centre{0, 0};
};

}  // namespace pallidora
