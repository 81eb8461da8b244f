/*
 * Stores each frame's touches and passes them to the interface first, then to the collider that
 * the first finger pressed, which is remembered from Began to Ended.
 */
#include "engine/input/input.h"

#include "engine/input/collider.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/world/camera.h"

namespace pallidora {

Input& Input::Current() { return Scene::Current().State<Input>(); }

Vec2 Input::PointerInWorld() const { return Camera::Main().ScreenToWorld(pointer); }

void Input::Deliver(InputFrame newFrame) {
  frame = std::move(newFrame);
  const Touch* finger = Finger();
  if (finger) pointer = finger->position;
  // Settled before the canvas gets the frame, as its handlers may remove the very widget that was
  // touched.
  fingerIsOverUI = finger && Canvas::HasMain() && Canvas::Main().WidgetAt(Canvas::FromScreen(pointer));

  if (Canvas::HasMain()) Canvas::Main().Deliver(frame);
  if (finger && Camera::HasMain()) DeliverToColliders(*finger);
  if (frame.backPressed) BackPressed.Emit();
}

void Input::DeliverToColliders(const Touch& finger) {
  if (finger.phase == TouchPhase::Began) {
    // Two fingers that come down together, as the mouse wheel's do, mean a pinch.
    pressed = fingerIsOverUI || frame.touches.size() > 1 ? nullptr : Collider::FrontmostAt(PointerInWorld());
    if (pressed) pressed->Pressed.Emit();
    return;
  }
  Collider* collider = pressed.Get();
  // Forgotten even if the collider is inactive by now; an active one still gets Held and then
  // Released in this last frame.
  if (finger.phase == TouchPhase::Ended) pressed = nullptr;
  if (!collider || !collider->Object().IsActiveInHierarchy()) return;
  collider->Held.Emit();
  if (finger.phase == TouchPhase::Ended) collider->Released.Emit();
}

}  // namespace pallidora
