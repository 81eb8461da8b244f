#include <random>

#include "engine/templates/template_binder.h"
#include "engine/world/sprite_renderer.h"
#include "map/keep_clear.h"
#include "map/terrain/terrain_shape.h"

namespace pallidora {
namespace {

// Strews a few sprites about its object. The same place always gets the same ones, and no two places do.
class Scatter final : public Component {
 public:
  void Bind(TemplateBinder& bind) override {
    bind.Required("sprites", sprites);
    bind.Value("count", count);
    bind.Value("size", size);
    bind.Value("reach", reach);
    bind.Value("center", center);
    bind.Value("flat", isFlat);
    bind.Value("wet", standsInWater);
    bind.Value("bearing", bearing);

    const Vec2 place = Object().Position();
    const auto placeSeed = static_cast<unsigned>(std::lround(place.x * 977 + place.y * 7919));
    firstBearing = static_cast<float>(placeSeed % 360);
    auto seed = static_cast<unsigned>(placeSeed * 31 + Object().ChildCount());
    for (const char letter : Object().Name()) seed = seed * 131 + letter;
    dice.seed(seed ^ seed >> 15);
    dice.discard(2);
    Strew();
  }

 private:
  float Roll(Vec2 range) { return glm::mix(range.x, range.y, static_cast<float>(dice() % 1000) / 1000); }

  void Strew() {
    // What lies flat on the ground is behind everything that stands on it.
    constexpr float kFlatDepth = 100;
    // A sprite that would cover something which takes a tap is drawn again, with a spot, size and look of its own.
    constexpr int kTries = 6;
    const int wanted = static_cast<int>(Roll({count.x, count.y + 1}));
    for (int i = 0; i < wanted; ++i) {
      for (int attempt = 0; attempt < kTries; ++attempt) {
        const std::optional<Vec2> spot = FindSpot(360.f * static_cast<float>(i) / static_cast<float>(wanted));
        if (!spot) break;
        const float scale = Roll(size);
        const SpriteRef& sprite = sprites[dice() % sprites.size()];
        const Rect drawn = sprite->BoundsAboutPivot();
        const Rect placed{drawn.x * scale + spot->x, drawn.y * scale + spot->y, drawn.width * scale,
                          drawn.height * scale};
        if (KeepClear::IsTaken(Object().WorldTransform().Apply(placed))) continue;
        SceneObject& object = Object().CreateChild("sprite");
        object.SetLocalPosition(Vec3{*spot, isFlat ? kFlatDepth : spot->y});
        object.SetScale(scale);
        object.Attach(std::make_unique<SpriteRenderer>(sprite));
        break;
      }
    }
  }

  std::optional<Vec2> FindSpot(float turn) {
    constexpr int kTries = 6;
    for (int attempt = 0; attempt < kTries; ++attempt) {
      // Tall plants of successive stages take different bearings, so that they do not grow in one another.
      const bool keepsBearing = bearing >= 0 && attempt == 0;
      const float angle =
          glm::radians(keepsBearing ? firstBearing + bearing + turn + Roll({-15, 15}) : turn + Roll({0, 360}));
      const float distance = std::sqrt(Roll(reach * reach)) + 0.08f * static_cast<float>(attempt);
      const Vec2 spot = center + Vec2{std::cos(angle), std::sin(angle)} * distance;
      if (standsInWater || TerrainShape::Current().IsOpenGround(Object().WorldTransform().Apply(spot))) return spot;
    }
    return std::nullopt;
  }

  std::vector<SpriteRef> sprites;
  // Pairs are the least and the most.
  Vec2 count{1, 1};
  Vec2 size{0.75f, 1};
  Vec2 reach{0, 0.72f};
  Vec2 center{0, 0};
  float bearing = -1;
  bool isFlat = false;
  bool standsInWater = false;

  float firstBearing = 0;
  std::minstd_rand dice;
};

}  // namespace

PALLIDORA_MARKUP(Attachment, "scatter", Scatter);

}  // namespace pallidora
