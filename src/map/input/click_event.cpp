#include "map/input/click_event.h"

#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/templates/template_binder.h"

namespace pallidora {

PALLIDORA_COMPONENT(ClickEvent);

void ClickEvent::Bind(TemplateBinder& bind) {
  bind.Event("on-press", BeginCallBackFunction);
  bind.Event("on-click", EndCallBackFunction);
  bind.Event("on-cancel", CancelCallBackFunction);
}

void ClickEvent::OnCreate() {
  Collider& collider = Get<Collider>();
  collider.Pressed.Connect(this, &ClickEvent::OnPress);
  collider.Held.Connect(this, &ClickEvent::OnHold);
  collider.Released.Connect(this, &ClickEvent::OnRelease);
}

void ClickEvent::OnPress() {
  beginTouch = Input::Current().Pointer();
  touchCanceled = false;
  BeginCallBackFunction.Emit();
}

void ClickEvent::OnHold() {
  if (glm::distance(Input::Current().Pointer(), beginTouch) > moveCancelBound) touchCanceled = true;
}

void ClickEvent::OnRelease() {
  if (Input::Current().IsFingerOverUI()) return;
  (touchCanceled ? CancelCallBackFunction : EndCallBackFunction).Emit();
}

}  // namespace pallidora
