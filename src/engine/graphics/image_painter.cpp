#include "engine/graphics/painters.h"
#include "engine/graphics/sprite_image.h"

namespace pallidora {
namespace {

// Bilinear filtering stays free of shimmer up to nearly two texels a pixel, and sharp down to nearly one.
constexpr float kMostTexelsPerPixel = 1.8f;

int ChooseLevel(const SpriteImage& image, float pixelsPerUnit, const QuadBatch& batch) {
  int level = 0;
  float pixelsPerTexel = pixelsPerUnit * image.TexelSize();
  while (level + 1 < image.LevelCount() &&
         (pixelsPerTexel * kMostTexelsPerPixel < 1 || !batch.CanHold(image.SizeAt(level)))) {
    ++level;
    pixelsPerTexel *= 2;
  }
  return level;
}

}  // namespace

void Paint(QuadBatch& batch, const DrawList::Image& image, const Affine& toPixels) {
  const SpriteImage& pixels = *image.sprite->image;
  const Vec2 scale = PixelScale(toPixels);
  const int level = ChooseLevel(pixels, std::max(scale.x, scale.y), batch);
  const Atlas::Slot* slot = batch.Place({pixels.TrackingId(), static_cast<std::uint64_t>(level)},
                                        [&] { return Atlas::Picture{pixels.ReadLevel(level)}; });
  if (!slot) return;

  // Half a texel of the border is drawn too: that is where the filter fades the outermost texels out.
  const float texel = pixels.TexelSize() * (1 << level);
  const Vec2 corner = image.sprite->bounds.Min();
  const Rect covered{corner.x, corner.y, slot->area.width * texel, slot->area.height * texel};
  const Rect shown = covered.Grown(texel / 2).Intersection(image.source);
  if (shown.width <= 0 || shown.height <= 0) return;
  const Vec2 from = slot->area.Min() + (shown.Min() - corner) / texel;
  batch.Add(shown, toPixels, from, from + shown.Size() / texel, image.tint);
}

}  // namespace pallidora
