/*
 * Turns its collider's press and release into signals: one at the press, then a click or a cancel,
 * as TapTracker judges the finger's travel.
 */
#include "map/input/click_event.h"

#include "engine/input/collider.h"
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
  collider.Held.Connect(this, [this] { tap.Hold(); });
  collider.Released.Connect(this, &ClickEvent::OnRelease);
}

void ClickEvent::OnPress() {
  tap.Press();
  BeginCallBackFunction.Emit();
}

void ClickEvent::OnRelease() {
  // Over the UI neither signal is sent; the next Press resets the tracker.
  if (Input::Current().IsFingerOverUI()) return;
  (tap.Release() ? EndCallBackFunction : CancelCallBackFunction).Emit();
}

}  // namespace pallidora
