#include "map/terrain/field.h"

namespace pallidora {
namespace {

// Over this distance neighbouring blobs flow into each other.
constexpr float kMelt = 0.3f;
// Enough to iron out the bump that each tile would leave in an outline.
constexpr int kSoftenings = 2;

// Slow waves that share no period with the grid of tiles.
Vec2 Wobble(Vec2 p) {
  return {0.16f * std::sin(p.y * 1.13f + p.x * 0.41f) + 0.07f * std::sin(p.y * 2.3f - p.x * 0.9f + 1),
          0.16f * std::sin(p.x * 0.97f - p.y * 0.37f + 2) + 0.07f * std::sin(p.x * 1.71f + p.y * 0.8f)};
}

}  // namespace

Field Field::Merge(std::span<const Blob> blobs, float reach) {
  const float faintest = std::exp(-reach / kMelt);
  Field field(faintest);
  float* const sums = field.samples.data();
  for (const Blob& blob : blobs) {
    const Vec2 centre = blob.centre + Wobble(blob.centre);
    ForEachNear(centre, blob.radius + reach + 2 * kMelt, [&](int index, float x, float y) {
      x -= centre.x;
      y -= centre.y;
      sums[index] += std::exp((blob.radius - std::sqrt(x * x + y * y)) / kMelt);
    });
  }
  for (float& sample : field.samples) sample = sample == faintest ? -reach : kMelt * std::log(sample);
  for (int pass = 0; pass < kSoftenings; ++pass) {
    field.Soften(1);
    field.Soften(kColumns);
  }
  return field;
}

// The map's rim is open sea, so it does not matter that a row's end runs into the next row.
void Field::Soften(int stride) {
  const std::vector<float> before = samples;
  const float* const from = before.data();
  float* const to = samples.data();
  for (int i = stride; i < kColumns * kRows - stride; ++i)
    to[i] = (from[i - stride] + 2 * from[i] + from[i + stride]) / 4;
}

float Field::At(Vec2 point) const {
  const Vec2 grid = glm::clamp(ToGrid(point), Vec2(0), Vec2(kColumns - 2, kRows - 2));
  const Vec2 share = glm::fract(grid);
  const int index = static_cast<int>(grid.y) * kColumns + static_cast<int>(grid.x);
  return std::lerp(std::lerp(samples[index], samples[index + 1], share.x),
                   std::lerp(samples[index + kColumns], samples[index + kColumns + 1], share.x), share.y);
}

}  // namespace pallidora
