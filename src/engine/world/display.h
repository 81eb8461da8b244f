#pragma once

#include "engine/base/math.h"

namespace pallidora {

// The screen that the game is shown on, in pixels from its top left corner.
struct Display {
  static Display& Current();

  Vec2 size{1334, 750};
  // What no notch or rounded corner hides.
  Rect safeArea{0, 0, 1334, 750};
};

}  // namespace pallidora
