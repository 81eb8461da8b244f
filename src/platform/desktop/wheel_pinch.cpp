#include "platform/desktop/wheel_pinch.h"

#include <algorithm>
#include <cmath>

namespace pallidora {
namespace {

// In pixels. The fingers stay close, to be over what the pointer is over, and start afresh when they run out of room.
constexpr float kStartHalfGap = 8;
constexpr float kMinHalfGap = 1;
constexpr float kMaxHalfGap = 64;
constexpr float kNotchesPerFrame = 0.5f;
// A wheel that spins freely must not keep zooming long after it has stopped.
constexpr float kMaxNotchesLeft = 6;

}  // namespace

void WheelPinch::Turn(float notches, Vec2 pointer) {
  notchesLeft = std::clamp(notchesLeft + notches, -kMaxNotchesLeft, kMaxNotchesLeft);
  if (!IsTouching()) centre = pointer;
}

std::vector<Touch> WheelPinch::NextFrame() {
  if (!IsTouching()) {
    if (notchesLeft == 0) return {};
    halfGap = kStartHalfGap;
    return Fingers(TouchPhase::Began, 0);
  }
  if (notchesLeft == 0 || halfGap < kMinHalfGap || halfGap > kMaxHalfGap) {
    std::vector<Touch> lifted = Fingers(TouchPhase::Ended, 0);
    halfGap = 0;
    return lifted;
  }
  const float notches = std::clamp(notchesLeft, -kNotchesPerFrame, kNotchesPerFrame);
  notchesLeft -= notches;
  const float spread = halfGap * (std::pow(kZoomPerNotch, notches) - 1);
  halfGap += spread;
  return Fingers(TouchPhase::Moved, spread);
}

std::vector<Touch> WheelPinch::Fingers(TouchPhase phase, float spread) const {
  return {{.finger = 0, .phase = phase, .position = centre - Vec2{halfGap, 0}, .movement = {-spread, 0}},
          {.finger = 1, .phase = phase, .position = centre + Vec2{halfGap, 0}, .movement = {spread, 0}}};
}

}  // namespace pallidora
