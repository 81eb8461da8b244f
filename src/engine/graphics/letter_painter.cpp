#include "engine/graphics/painters.h"
#include "engine/text/font_face.h"

namespace pallidora {
namespace {

constexpr float kSizeStepsPerPixel = 2;
// Larger letters are drawn from a stretched picture.
constexpr float kLargestSize = 256;
// Each glyph is rasterised at this many offsets within a pixel, which keeps spacing even without blurring it.
constexpr int kPhases = 3;

Atlas::Picture MakePicture(const Glyph& glyph, float pixelSize, float shift) {
  const GlyphCoverage coverage = glyph.face->Rasterise(glyph.index, pixelSize, shift);
  Bitmap texels(coverage.width, coverage.height);
  std::ranges::transform(coverage.levels, texels.Pixels().begin(), [](std::uint8_t level) {
    return Pixel{level, level, level, level};
  });
  return {std::move(texels), Vec2(coverage.left, coverage.top)};
}

}  // namespace

void Paint(QuadBatch& batch, const DrawList::Letter& letter, const Affine& toPixels) {
  constexpr float kTolerance = 0.01f;
  const Glyph& glyph = letter.glyph;
  const Vec2 scale = PixelScale(toPixels);
  const float wantedSize = glyph.size * std::max(scale.x, scale.y);
  const auto sizeSteps =
      static_cast<std::uint64_t>(std::lround(std::min(wantedSize, kLargestSize) * kSizeStepsPerPixel));
  if (sizeSteps == 0) return;
  const float pixelSize = sizeSteps / kSizeStepsPerPixel;

  // Upright text is laid texel on pixel; turned or squashed text can only be filtered.
  Affine fromTexels = toPixels * Affine::From(glyph.position, Vec2(glyph.size / pixelSize));
  int phase = 0;
  const bool isUpright = toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0 && toPixels.xAxis.x > 0 &&
                         std::abs(scale.x / scale.y - 1) < kTolerance;
  if (isUpright && wantedSize <= kLargestSize) {
    const float x = fromTexels.origin.x + 0.5f / kPhases;
    phase = std::min(static_cast<int>((x - std::floor(x)) * kPhases), kPhases - 1);
    fromTexels = Affine::From({std::floor(x), std::round(fromTexels.origin.y)}, {1, glm::sign(toPixels.yAxis.y)});
  }

  const Atlas::Key key{glyph.face->TrackingId(), (sizeSteps * kPhases + phase) << 32 | glyph.index};
  const Atlas::Slot* slot =
      batch.Place(key, [&] { return MakePicture(glyph, pixelSize, static_cast<float>(phase) / kPhases); });
  if (!slot) return;
  const Rect source = slot->area.Grown(0.5f);
  batch.Add(source.Moved(slot->offset - slot->area.Min()), fromTexels, source.Min(), source.Max(), letter.color);
}

}  // namespace pallidora
