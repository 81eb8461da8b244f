/*
 * Scrolls by moving its child's local position, which is the only record of the offset. Drag moves
 * it directly; Update turns the dragged distance into a velocity while the view is held, and
 * afterwards coasts, brakes and springs back. Wheel changes only the velocity and tells its
 * listeners.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/scene/scene.h"
#include "engine/templates/template_binder.h"

namespace pallidora {
namespace {

constexpr float kEndlessRoom = 1e5f;
constexpr float kOverscrollGive = 0.4f;
// Per second.
constexpr float kFriction = 4;
constexpr float kSpring = 14;
constexpr float kNotchSpeed = 500;

}  // namespace

PALLIDORA_MARKUP(Element, "scroll", ScrollView);

void ScrollView::Bind(TemplateBinder& bind) {
  Widget::Bind(bind);
  bind.Choice("direction", axis, {{"horizontal", 0}, {"vertical", 1}});
  bind.Value("coasts", coasts);
  bind.Event("on-press", Pressed);
  bind.Event("on-release", Released);
  if (bind.Node().children.empty()) bind.Node().Fail("a <scroll> needs a child to scroll");
}

void ScrollView::SetOffset(float offset) {
  Vec2 position{0, 0};
  position[axis] = -offset;
  Content().Object().SetLocalPosition(position);
}

float ScrollView::MaxOffset() const { return std::max(Content().Footprint()[axis] - ContentArea().Size()[axis], 0.f); }

void ScrollView::Press() {
  isHeld = true;
  velocity = 0;
  Pressed.Emit();
}

void ScrollView::Drag(float distance) {
  const bool isPastAnEnd = Offset() < 0 || Offset() > MaxOffset();
  // Past an end the content follows at 0.4 of the finger's pace: a drag of 10 moves it by 4.
  SetOffset(Offset() - distance * (isPastAnEnd ? kOverscrollGive : 1));
  draggedThisFrame -= distance;
}

void ScrollView::Release() {
  if (std::exchange(isHeld, false)) Released.Emit();
}

void ScrollView::Wheel(float notches) {
  velocity -= notches * kNotchSpeed;
  WheelTurned.Emit(notches < 0 ? 1 : -1);
}

void ScrollView::OnDisable() {
  Release();
  velocity = 0;
}

void ScrollView::Update() {
  const float seconds = FrameTime();
  // Emptied even when the frame returns early, so that old drags do not pile up into a later
  // velocity.
  const float dragged = std::exchange(draggedThisFrame, 0);
  if (!coasts || seconds <= 0) return;
  if (isHeld) {
    // The blend evens out jerky frames, and a finger that rests before it lifts loses 40% of the
    // velocity each frame.
    velocity = glm::mix(velocity, dragged / seconds, 0.4f);
    return;
  }
  const float offset = Offset() + velocity * seconds;
  const float within = std::clamp(offset, 0.f, MaxOffset());
  velocity *= std::exp(-seconds * (offset == within ? kFriction : 2 * kSpring));
  // Between the ends both values are equal and nothing is pulled. At 100 past an end, a frame of
  // 1/60 second leaves about 79.
  SetOffset(glm::mix(within, offset, std::exp(-seconds * kSpring)));
}

Vec2 ScrollView::MeasureContent(Vec2 room) {
  Vec2 contentRoom = room;
  contentRoom[axis] = kEndlessRoom;
  Content().Layout(contentRoom);
  return glm::min(Content().Footprint(), room);
}

void ScrollView::PlaceContent(const Rect& area) {
  Vec2 start = kCenter;
  start[axis] = 0;
  Content().PlaceIn(area, start);
  if (const SceneObject* item = std::exchange(toReveal, nullptr).Get()) {
    // The view's own space has its zero in the middle, so this coordinate is the distance still to
    // scroll.
    const float fromMiddle = Object().WorldTransform().Inverse().Apply(item->WorldTransform().origin)[axis];
    SetOffset(std::clamp(Offset() + fromMiddle, 0.f, MaxOffset()));
  }
}

}  // namespace pallidora
