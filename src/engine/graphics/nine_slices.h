#pragma once

#include <array>

#include "engine/base/math.h"

namespace pallidora {

inline constexpr int kSliceCount = 9;
inline constexpr int kMiddleSlice = 4;

// The rectangles between four cuts along each axis, row by row. Cuts that run backwards give negative sizes.
inline std::array<Rect, kSliceCount> NineSlices(const std::array<Vec2, 4>& cuts) {
  std::array<Rect, kSliceCount> slices;
  for (int i = 0; i < kSliceCount; ++i) {
    const int column = i % 3, row = i / 3;
    slices[i] = Rect::FromCorners({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
  }
  return slices;
}

// The border shrinks where the rectangle is too small for it.
inline std::array<Rect, kSliceCount> NineSlices(const Rect& rect, float border) {
  const Vec2 innerMin = glm::min(rect.Min() + border, rect.Center());
  const Vec2 innerMax = glm::max(rect.Max() - border, rect.Center());
  return NineSlices({rect.Min(), innerMin, innerMax, rect.Max()});
}

inline bool HasArea(const Rect& rect) { return rect.width > 0 && rect.height > 0; }

}  // namespace pallidora
