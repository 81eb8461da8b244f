/*
 * Animates the sprites of one ground stage on a tile: growing, shrinking and waving change the
 * scale of the child sprites, while burying fades the alpha of the view's own object. Scale and
 * alpha are therefore independent and may change at once. Stages that are not to bounce yield no
 * sprites to animate, but they still fade.
 */
#include "map/tiles/tile_ground_view.h"

#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"

namespace pallidora {
namespace {

// So many steps, each adding so much to the scale.
struct Stretch {
  int steps;
  Vec2 change;
};

// Growing out overshoots to 1.16 (11 × 0.12 less 4 × 0.04) before `Animate` sets exactly 1.
// Growing in swells to 1.24 and falls to 0.16 before the final 0.
constexpr Stretch kGrowOut[] = {{11, {0.12f, 0.12f}}, {4, {-0.04f, -0.04f}}};
constexpr Stretch kGrowIn[] = {{6, {0.04f, 0.04f}}, {9, {-0.12f, -0.12f}}};
constexpr Stretch kWave[] = {{4, {-0.04f, 0.06f}}, {3, {0.04f, -0.06f}}, {3, {-0.02f, 0.03f}}, {2, {0.02f, -0.03f}}};

// The target is a part of the view that runs the sequence, so it lasts as long.
Sequence Animate(SceneObject* target, float Delaytime, float from, std::span<const Stretch> stretches, float to) {
  Vec2 scale(from);
  // Posed before the wait, so a sprite that is about to grow stays at scale 0 during its delay.
  target->SetPose({.scale = scale});
  co_await Seconds(Delaytime);
  for (const Stretch& stretch : stretches) {
    for (int step = 0; step < stretch.steps; ++step) {
      scale += stretch.change;
      target->SetPose({.scale = scale});
      co_await Seconds(0.02f);
    }
  }
  target->SetPose({.scale = Vec2(to)});
}

Sequence GrowOut(SceneObject* target, float Delaytime) { return Animate(target, Delaytime, 0, kGrowOut, 1); }
Sequence GrowIn(SceneObject* target, float Delaytime) { return Animate(target, Delaytime, 1, kGrowIn, 0); }
Sequence Wave(SceneObject* target, float Delaytime) { return Animate(target, Delaytime, 1, kWave, 1); }

// Staggers neighbours by 0.2, 0.4 and 0.6 seconds, then starts over.
float DelayOf(int index) { return 0.2f * static_cast<float>(index % 3 + 1); }

}  // namespace

PALLIDORA_COMPONENT(TileGroundView);

bool TileGroundView::IsPlayAnimation() const {
  using enum GroundType;
  return !IsStageOf(E_ViewType, EGT_SnowField_1) && !IsStageOf(E_ViewType, EGT_Volcanic_1) &&
         !IsStageOf(E_ViewType, EGT_PrehistoryLake_1);
}

std::vector<SceneObject*> TileGroundView::AnimatedSprites() const {
  return IsPlayAnimation() ? Object().Children() : std::vector<SceneObject*>{};
}

void TileGroundView::PlayGrowOut() {
  int index = 0;
  for (SceneObject* sprite : AnimatedSprites()) Run(GrowOut(sprite, DelayOf(index++)));
}

void TileGroundView::PlayGrowIn() {
  // An unfinished grow-out or wave would otherwise go on writing the same scales.
  StopAllSequences();
  int index = 0;
  for (SceneObject* sprite : AnimatedSprites()) Run(GrowIn(sprite, DelayOf(index++)));
}

void TileGroundView::SetBuried(bool buried) {
  // Two fades with different targets would pull against each other, and neither loop might end.
  if (fade != 0) Stop(fade);
  fade = Run(FadeTo(buried ? 0 : 1));
}

Sequence TileGroundView::FadeTo(float alpha) {
  constexpr float kFadePerSecond = 2;
  while (Object().Alpha() != alpha) {
    const float step = kFadePerSecond * FrameTime();
    // Clamping the target to one step around the present alpha lands exactly on it, which the
    // loop's exact comparison needs. A full fade takes half a second.
    Object().SetAlpha(std::clamp(alpha, Object().Alpha() - step, Object().Alpha() + step));
    co_await NextFrame{};
  }
}

void TileGroundView::PlayWave() {
  // The random start shifts which third of the sprites waves: from 1, it is the third, the sixth
  // and so on.
  int index = Random::Between(0, 4);
  for (SceneObject* sprite : AnimatedSprites()) {
    if (index++ % 3 == 0) Run(Wave(sprite, 0));
  }
}

}  // namespace pallidora
