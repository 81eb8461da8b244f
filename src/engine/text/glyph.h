#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace pallidora {

class FontFace;

// One shape of a font, at a size and a place.
struct Glyph {
  const FontFace* face = nullptr;
  std::uint32_t index = 0;
  float size = 0;
  // The pen's position on the baseline, with y down.
  Vec2 position{};
};

}  // namespace pallidora
