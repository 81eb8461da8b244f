/*
 * Lays out and paints one tree of scene objects and sends touches into it. Deliver turns input
 * frames into Press, Move and Release, which remember at most one button and one scroll view
 * between frames. Painting takes children in order and hit testing takes them backwards, so what
 * is painted last is touched first.
 */
#include "engine/widgets/canvas.h"

#include "engine/graphics/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"
#include "engine/world/camera.h"
#include "engine/world/display.h"

namespace pallidora {
namespace {

// How far a finger may stray before a press becomes a scroll, and how far outside a button it still counts as on it.
constexpr float kScrollThreshold = 12;
constexpr float kButtonSlack = 16;
// What a widget draws outside its rectangle: its lip and shadow, the tails of letters.
constexpr float kOverhang = 16;

struct MainCanvas {
  static Handle<Canvas>& Current() { return Scene::Current().State<MainCanvas>().canvas; }

  Handle<Canvas> canvas;
};

// `visible` shrinks at each clipping widget. A graphic outside it is skipped, but its children are
// still visited, because they may reach beyond their parent; only a clipping widget out of sight
// drops its whole subtree.
void PaintTree(const SceneObject& object, Rect visible, DrawList& list) {
  if (!object.IsActive() || object.WorldAlpha() <= 0) return;
  const Graphic* graphic = object.OwnGraphic();
  if (graphic && graphic->IsEnabled() && graphic->Bounds().Grown(kOverhang).Overlaps(visible)) graphic->Draw(list);

  const Widget* widget = Widget::Of(object);
  const bool clips = widget && widget->Clips();
  if (clips) {
    if (!visible.Overlaps(widget->Bounds())) return;
    visible = visible.Intersection(widget->Bounds());
    list.PushClip(widget->LocalBounds(), object.WorldTransform());
  }
  for (const auto& child : object.ChildView()) PaintTree(*child, visible, list);
  if (clips) list.PopClip();
}

// Children are asked before their parent, and may be hit outside it unless it clips. An object
// without a widget hides everything below it from touches.
Widget* FindTouched(const SceneObject& object, Vec2 point) {
  Widget* widget = Widget::Of(object);
  // The object's own alpha is enough, as the search has already turned back at a faded parent.
  if (!widget || !object.IsActive() || object.CurrentPose().alpha * object.Alpha() <= 0) return nullptr;
  if (widget->IsTransparentToTouches()) return nullptr;
  const bool isInside = widget->Bounds().Contains(point);
  if (!isInside && widget->Clips()) return nullptr;
  for (int i = object.ChildCount() - 1; i >= 0; --i) {
    if (Widget* touched = FindTouched(object.Child(i), point)) return touched;
  }
  return isInside && widget->TakesTouches() ? widget : nullptr;
}

}  // namespace

PALLIDORA_MARKUP(Element, "canvas", Canvas);

Canvas& Canvas::Main() { return *MainCanvas::Current(); }

bool Canvas::HasMain() { return static_cast<bool>(MainCanvas::Current()); }

float Canvas::PixelsPerUnit() {
  const Vec2 ratio = Display::Current().size / kReferenceSize;
  // At 2668 by 1000 pixels the ratios are 2 and 1.33, so the smaller makes the area 2001 by 750
  // units.
  return std::min(ratio.x, ratio.y);
}

Rect Canvas::Area() { return Rect::FromCorners({0, 0}, FromScreen(Display::Current().size)); }

Vec2 Canvas::FromWorld(Vec2 point) { return FromScreen(Camera::Main().WorldToScreen(point)); }

void Canvas::OnCreate() {
  MainCanvas::Current() = this;
  LayOut();
}

void Canvas::LayOut() {
  const Rect area = Area();
  SetSize(area.Size());
  Layout(area.Size());
  PlaceIn(area, kCenter);
}

void Canvas::Paint(DrawList& list) const { PaintTree(Object(), Area(), list); }

Widget* Canvas::WidgetAt(Vec2 point) const { return FindTouched(Object(), point); }

void Canvas::Deliver(const InputFrame& frame) {
  if (frame.wheel != 0) {
    const Widget* touched = WidgetAt(FromScreen(frame.wheelPosition));
    if (ScrollView* view = touched ? touched->Object().FindInParents<ScrollView>() : nullptr) view->Wheel(frame.wheel);
  }
  // A press needs exactly one finger; a second one ends it without a click.
  if (frame.touches.size() != 1) return Release(false);

  const Touch& finger = frame.touches.front();
  const Vec2 point = FromScreen(finger.position);
  if (finger.phase == TouchPhase::Began) return Press(point);
  // Move comes before Release, so that isOnButton is judged where the finger lifted.
  Move(point, FromScreen(finger.movement));
  if (finger.phase == TouchPhase::Ended) Release(true);
}

void Canvas::Press(Vec2 point) {
  Release(false);
  const Widget* touched = WidgetAt(point);
  if (!touched) return;
  pressPoint = point;
  // A button inside a scroll view is held together with it until Move finds out which one the
  // finger meant.
  pressedScroll = touched->Object().FindInParents<ScrollView>();
  if (pressedScroll) pressedScroll->Press();
  if (Button* button = touched->Object().FindInParents<Button>(); button && button->IsInteractable()) {
    pressedButton = button;
    isOnButton = true;
    button->SetPressed(true);
  }
}

void Canvas::Move(Vec2 point, Vec2 movement) {
  if (pressedScroll) {
    const int axis = pressedScroll->Axis();
    const float strayed = point[axis] - pressPoint[axis];
    if (isScrolling) {
      pressedScroll->Drag(movement[axis]);
    } else if (std::abs(strayed) > kScrollThreshold) {
      isScrolling = true;
      // The first drag carries the whole distance since the press, say 13, so that the content
      // catches up with the finger; later ones carry only the frame's movement.
      pressedScroll->Drag(strayed);
    }
  }
  if (pressedButton) {
    // A finger that has not moved is still on its button, even if the button is sliding away.
    isOnButton = !isScrolling && (point == pressPoint || pressedButton->Bounds().Grown(kButtonSlack).Contains(point));
    pressedButton->SetPressed(isOnButton && pressedButton->IsRunning());
  }
}

void Canvas::Release(bool clicks) {
  isScrolling = false;
  if (ScrollView* view = std::exchange(pressedScroll, nullptr).Get()) view->Release();
  // The handle is emptied before the click, so that whatever the click sets off finds no button
  // still held.
  Button* button = std::exchange(pressedButton, nullptr).Get();
  if (!button) return;
  button->SetPressed(false);
  // Once a press has become a scroll, Move has cleared isOnButton, so lifting the finger clicks
  // nothing.
  if (!clicks || !isOnButton || !button->IsRunning() || !button->IsInteractable()) return;
  ButtonClicked.Emit();
  button->Click();
}

}  // namespace pallidora
