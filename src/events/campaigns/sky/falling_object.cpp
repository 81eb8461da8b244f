/*
 * Drops an object from above the screen to a point below its other half, turning the drawing to
 * match the path. Drop picks the columns, converts them to world positions and hands speed and end
 * to Init; Update then moves the object until it arrives or is pressed. Only a press pays.
 */
#include "events/campaigns/sky/falling_object.h"

#include "engine/scene/scene.h"
#include "engine/templates/template_binder.h"
#include "engine/world/camera.h"
#include "engine/world/display.h"

namespace pallidora {
namespace {

constexpr float kPixelsAboveScreen = 50;
constexpr float kPixelsBelowScreen = 100;
constexpr float kDepth = -100;
// How far the drawings fall for each unit that they move sideways.
constexpr float kDrawnSlope = 0.9f;

float Heading(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

}  // namespace

// At a width of 700 the middle is 350. A start of 300 moves to 67 and ends within 350 to 699; 400
// moves to 633 and ends within 0 to 349; 100 stays.
FallColumns FallColumns::From(int drawnStart, int screenWidth) {
  const int middle = screenWidth / 2;
  int start = drawnStart;
  if (2 * screenWidth / 7 < start && start < middle) {
    start -= screenWidth / 3;
  } else if (middle < start && start < 5 * screenWidth / 7) {
    start += screenWidth / 3;
  }
  return {start, start > middle ? Random::Between(0, middle - 1) : Random::Between(middle, screenWidth - 1)};
}

SceneObject& FallingObject::Drop(const Template& prefab, SceneObject& parent, int slowest, int fastest) {
  const Vec2 screen = Display::Current().size;
  const int width = static_cast<int>(screen.x);
  const FallColumns columns = FallColumns::From(Random::Between(0, width - 1), width);
  const Vec2 start = Camera::Main().ScreenToWorld({columns.start, -kPixelsAboveScreen});
  const Vec2 end = Camera::Main().ScreenToWorld({columns.end, screen.y + kPixelsBelowScreen});
  const float side = columns.start <= width / 2 ? 1 : -1;

  SceneObject& object = prefab.Instantiate(parent, {start, kDepth});
  // The drawing faces left, so a fall to the right mirrors it.
  object.SetScale(object.Scale() * Vec2{-side, 1});
  // Turns by the difference between the path and the drawn slope. A path of (3, -6) heads at -63.4
  // degrees and the mirrored drawing at -42, giving about -21.4.
  object.SetRotation(Heading(end - start) - Heading({side, -kDrawnSlope}));
  object.Get<FallingObject>().Init(static_cast<float>(Random::Between(slowest, fastest)), {end, kDepth});
  return object;
}

void FallingObject::Bind(TemplateBinder& bind) { bind.Action("OnPress", &FallingObject::OnPress); }

void FallingObject::Init(float unitsPerSecond, Vec3 end) {
  speed = unitsPerSecond;
  endPosition = end;
}

void FallingObject::Update() {
  const Vec3 way = endPosition - Object().Position();
  const float step = speed * FrameTime();
  // Stopping within one step prevents overshooting, and normalising a zero vector.
  if (glm::length(way) <= step) return Object().Destroy();
  Object().SetPosition(Object().Position() + glm::normalize(way) * step);
}

void FallingObject::OnPress() {
  Pay();
  Object().Destroy();
}

}  // namespace pallidora
