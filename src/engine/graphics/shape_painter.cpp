#include "engine/graphics/nine_slices.h"
#include "engine/graphics/painters.h"

// A rounded rectangle is nine slices of a corner mask that is made for its radius in pixels, so it is crisp at any
// scale and still only quads of the atlas.
namespace pallidora {
namespace {

// A larger corner is drawn from a stretched mask.
constexpr float kLargestCorner = 384;
constexpr float kMaskStepsPerTexel = 2;
// From this many pixels on, the middle of a shape is worth draw calls of its own.
constexpr float kPlainFillArea = 40'000;

// The top left corner of a shape, measured in texels. Its last row and column lie on the straight sides.
class CornerMask {
 public:
  CornerMask(float radius, float thickness)
      : radiusSteps(std::floor(radius * kMaskStepsPerTexel)),
        thicknessSteps(std::ceil(thickness * kMaskStepsPerTexel)) {}

  Atlas::Key Key() const { return {.variant = std::uint64_t{radiusSteps} << 32 | thicknessSteps}; }
  int Side() const { return static_cast<int>(std::ceil(std::max(Radius(), Thickness()))) + 1; }

  Atlas::Picture Make() const {
    Bitmap mask(Side(), Side());
    for (int y = 0; y < mask.Height(); ++y) {
      for (int x = 0; x <= y; ++x) {
        const auto level = static_cast<std::uint8_t>(Coverage(x + 0.5f, y + 0.5f) * 255 + 0.5f);
        mask.At(x, y) = mask.At(y, x) = {level, level, level, level};
      }
    }
    return {std::move(mask)};
  }

 private:
  float Radius() const { return radiusSteps / kMaskStepsPerTexel; }
  float Thickness() const { return thicknessSteps / kMaskStepsPerTexel; }

  float Coverage(float x, float y) const {
    const bool isOnArc = x < Radius() && y < Radius();
    const float depth = isOnArc ? Radius() - std::hypot(Radius() - x, Radius() - y) : std::min(x, y);
    const auto inside = [depth](float edge) { return std::clamp(depth - edge + 0.5f, 0.f, 1.f); };
    return inside(0) - (thicknessSteps > 0 ? inside(Thickness()) : 0);
  }

  std::uint32_t radiusSteps;
  std::uint32_t thicknessSteps;
};

}  // namespace

void Paint(QuadBatch& batch, const DrawList::Shape& shape, const Affine& toPixels) {
  const Rect& rect = shape.rect;
  const Vec2 scale = PixelScale(toPixels);
  const float halfSide = std::min(rect.width, rect.height) / 2;
  const float radius = std::clamp(shape.radius, 0.f, halfSide);
  const float thickness = std::min(shape.thickness, halfSide);
  const float texel = std::max(1 / std::max(scale.x, scale.y), std::max(radius, thickness) / kLargestCorner);

  const CornerMask mask(radius / texel, thickness / texel);
  const Atlas::Slot& slot = *batch.Place(mask.Key(), [&] { return mask.Make(); });

  // The slices start half a texel outside, where the edge has faded out, and end in the middle of the last texel.
  const auto slices = NineSlices(rect.Grown(texel / 2), mask.Side() * texel);
  const Vec2 rim = slot.area.Min() - 0.5f;
  const Vec2 core = rim + slices.front().Size() / texel;
  const auto sources = NineSlices({rim, core, core, rim});
  for (int i = 0; i < kSliceCount; ++i) {
    const Rect& slice = slices[i];
    if (!HasArea(slice) || (i == kMiddleSlice && thickness > 0)) continue;
    if (i == kMiddleSlice && slice.width * scale.x * slice.height * scale.y >= kPlainFillArea) {
      batch.AddPlain(slice, toPixels, shape.color);
    } else {
      batch.Add(slice, toPixels, sources[i].Min(), sources[i].Max(), shape.color);
    }
  }
}

}  // namespace pallidora
