/*
 * Scales, crops and overlays bitmaps of straight-alpha pixels, and converts single pixels to and
 * from premultiplied form. Rescaled and Composite blend through the same weighted sum, and Cropped
 * is a Composite onto a fresh bitmap at a negative offset. Composite clips to both bitmaps, so a
 * position may lie partly or wholly outside.
 */
#include "engine/graphics/bitmap.h"

#include <algorithm>
#include <cmath>

namespace pallidora {
namespace {

constexpr int kOpaque = 255;

// Sums pixels by weight and alpha, so that the colour of a transparent one does not seep into the result.
class PixelMix {
 public:
  void Add(Pixel pixel, float weight) {
    const float share = weight * pixel.a;
    r += pixel.r * share;
    g += pixel.g * share;
    b += pixel.b * share;
    a += share;
  }
  // Dividing by the summed alpha undoes the weighting: an opaque pixel with red 200 and a clear
  // one, half each, give red 200 at alpha 128. With no alpha at all there is nothing to divide by,
  // hence the empty pixel.
  Pixel Result() const { return a > 0 ? Pixel{Round(r / a), Round(g / a), Round(b / a), Round(a)} : Pixel{}; }

 private:
  static std::uint8_t Round(float value) { return static_cast<std::uint8_t>(value + 0.5f); }

  float r = 0, g = 0, b = 0, a = 0;
};

// The two source pixels between which a rescaled one lies.
struct Between {
  Between(int target, int targetLength, int sourceLength) {
    // Lines up pixel centres. From 4 pixels to 2, target 0 lands at 0.5 * 4 / 2 - 0.5 = 0.5,
    // halfway between the first two. From 2 to 4 it lands at -0.25, which the clamp brings back to
    // the edge.
    const float position = std::clamp((target + 0.5f) * sourceLength / targetLength - 0.5f, 0.f, sourceLength - 1.f);
    first = static_cast<int>(position);
    // On the last pixel both indices are the same, so the weights add up on it.
    second = std::min(first + 1, sourceLength - 1);
    towardsSecond = position - first;
  }

  int first, second;
  float towardsSecond;
};

}  // namespace

Pixel Pixel::Premultiplied() const {
  // Adding half the divisor rounds to the nearest: 100 at alpha 128 becomes 12927 / 255 = 50.
  const auto scale = [this](int channel) { return static_cast<std::uint8_t>((channel * a + kOpaque / 2) / kOpaque); };
  return a == kOpaque ? *this : Pixel{scale(r), scale(g), scale(b), a};
}

Pixel Pixel::Straightened() const {
  if (a == 0 || a == kOpaque) return *this;
  const auto scale = [this](int channel) {
    // A channel above its alpha would overflow the byte: 130 at alpha 128 gives 259, held to 255.
    return static_cast<std::uint8_t>(std::min((channel * kOpaque + a / 2) / a, kOpaque));
  };
  return {scale(r), scale(g), scale(b), a};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : size{width, height}, pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::Rescaled(int width, int height) const {
  Bitmap result(width, height);
  if (IsEmpty()) return result;
  // The columns are the same for each row, so they are worked out once.
  std::vector<Between> columns;
  for (int x = 0; x < width; ++x) columns.emplace_back(x, width, size.width);
  for (int y = 0; y < height; ++y) {
    const Between row(y, height, size.height);
    for (int x = 0; x < width; ++x) {
      const auto [left, right, across] = columns[x];
      PixelMix mix;
      mix.Add(At(left, row.first), (1 - across) * (1 - row.towardsSecond));
      mix.Add(At(right, row.first), across * (1 - row.towardsSecond));
      mix.Add(At(left, row.second), (1 - across) * row.towardsSecond);
      mix.Add(At(right, row.second), across * row.towardsSecond);
      result.At(x, y) = mix.Result();
    }
  }
  return result;
}

Bitmap Bitmap::Cropped(int x, int y, int width, int height) const {
  Bitmap result(width, height);
  result.Composite(*this, -x, -y);
  return result;
}

void Bitmap::Composite(const Bitmap& top, int x, int y) {
  const int endColumn = std::min(size.width, x + top.Width());
  const int endRow = std::min(size.height, y + top.Height());
  // Starting at 0 skips what lies off the edge: with y = -3, row 0 reads row 3 of `top`.
  for (int row = std::max(y, 0); row < endRow; ++row) {
    for (int column = std::max(x, 0); column < endColumn; ++column) {
      const Pixel over = top.At(column - x, row - y);
      Pixel& under = At(column, row);
      // An opaque pixel hides what is below, and a clear one below adds nothing, so a plain copy
      // gives the result without rounding.
      if (over.a == kOpaque || under.a == 0) {
        under = over;
        continue;
      }
      PixelMix mix;
      mix.Add(over, 1);
      // What is below counts by what the upper pixel lets through: alpha 128 over an opaque pixel
      // gives 128 + 127 = 255.
      mix.Add(under, 1 - static_cast<float>(over.a) / kOpaque);
      under = mix.Result();
    }
  }
}

}  // namespace pallidora
