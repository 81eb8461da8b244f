#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/graphics/bitmap.h"

namespace pallidora {

inline constexpr Pixel kRedPixel{255, 0, 0, 255};
inline constexpr Pixel kGreenPixel{0, 255, 0, 255};
inline constexpr Pixel kBluePixel{0, 0, 255, 255};
inline constexpr Pixel kBlackPixel{0, 0, 0, 255};
inline constexpr Pixel kWhitePixel{255, 255, 255, 255};

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << '(' << +pixel.r << ' ' << +pixel.g << ' ' << +pixel.b << ' ' << +pixel.a << ')';
}

// Equal but for the rounding of filters and codecs.
MATCHER_P(LooksLike, expected, "") {
  constexpr int kTolerance = 4;
  return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                   std::abs(arg.a - expected.a)}) <= kTolerance;
}

// Red above blue, to tell which way up something is.
inline Bitmap RedOverBlue(int side) {
  Bitmap bitmap(side, side, kBluePixel);
  bitmap.Composite(Bitmap(side, side / 2, kRedPixel), 0, 0);
  return bitmap;
}

}  // namespace pallidora
