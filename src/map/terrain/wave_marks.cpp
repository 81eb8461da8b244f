/*
 * Scatters wave marks over open water once, then draws them from the clock alone. The constructor
 * jitters one candidate per grid cell and keeps those far enough from coast and reef; `Draw`
 * derives each mark's position and opacity from `seconds`, so nothing needs updating between
 * frames.
 */
#include "map/terrain/wave_marks.h"

#include <random>

#include "engine/world/camera.h"

namespace pallidora {
namespace {

constexpr Vec2 kSpacing{1.9f, 1.3f};
constexpr float kLeastOffshore = 1.4f;
constexpr double kLifeSeconds = 7;
constexpr float kDrift = -0.45f;
constexpr float kOpacity = 0.55f;

}  // namespace

WaveMarks::WaveMarks(SpriteRef sprite, const TerrainShape& shape) : sprite(std::move(sprite)) {
  // Its own dice, so that what is merely seen does not change the game's luck.
  std::minstd_rand dice;
  const auto roll = [&] { return static_cast<float>(dice()) / static_cast<float>(dice.max()); };
  for (float y = Field::kArea.y; y < Field::kArea.Max().y; y += kSpacing.y) {
    for (float x = Field::kArea.x; x < Field::kArea.Max().x; x += kSpacing.x) {
      // The braces fix the order of the rolls, so the same shape gives the same marks on each run.
      const Mark mark{Vec2{x, y} + kSpacing * Vec2{roll(), roll()}, std::lerp(0.6f, 1.1f, roll()), roll()};
      if (std::max(shape.coast.At(mark.place), shape.reef.At(mark.place)) < -kLeastOffshore) marks.push_back(mark);
    }
  }
}

void WaveMarks::Draw(DrawList& list, double seconds) const {
  const Rect view = Camera::Main().Visible().Grown(1);
  // Reduced as a double, so that long running times do not cost the float its precision.
  const auto tide = static_cast<float>(std::fmod(seconds / kLifeSeconds, 1));
  for (const Mark& mark : marks) {
    if (!view.Contains(mark.place)) continue;
    const float life = glm::fract(tide + mark.phase);
    list.AddSprite(*sprite, Affine::From(mark.place + Vec2{kDrift * (life - 0.5f), 0}, Vec2(mark.size)),
                   Color{}.WithAlpha(kOpacity * 4 * life * (1 - life)));
  }
}

}  // namespace pallidora
