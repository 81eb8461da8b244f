#pragma once

#include <vector>

#include "engine/base/math.h"

namespace pallidora {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger in one frame. Screen points are drawable pixels from the top left corner, y down.
// A finger is listed from the frame of `Began` to the (later) frame of `Ended`.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0, 0};
  Vec2 movement{0, 0};  // since the last frame
};

// Everything the outside world says to the game in one frame.
struct InputFrame {
  std::vector<Touch> touches;  // oldest finger first
  // A mouse wheel comes as a pinch among the touches, for the map; and as notches away from the player, for lists.
  float wheel = 0;
  Vec2 wheelPosition{0, 0};
  bool backPressed = false;
  bool quitRequested = false;
  bool inBackground = false;  // a state, not an event
};

}  // namespace pallidora
