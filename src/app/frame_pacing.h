#pragma once

#include "engine/base/clock.h"

namespace pallidora {

// Turns the time between two frames of the desktop loop into the step that the game takes.
class FramePacing {
 public:
  struct Step {
    float seconds = 0;
    // The wall clock has leapt so far that the gap counts as a stay in the background, which the planet catches up
    // on by the wall clock. No event tells that the computer has slept, but this is how it looks.
    bool isStay = false;
  };

  explicit FramePacing(const Clock& wall) : wall(wall), last(wall.Now()) {}

  // `measured` is the time since the last frame on a clock that never jumps.
  Step Next(float measured);

 private:
  const Clock& wall;
  DateTime last;
};

}  // namespace pallidora
