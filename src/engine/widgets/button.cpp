/*
 * Turns a button's two states, interactable and pressed, into a tint, child transparency and a
 * sink depth.
 */
#include "engine/widgets/button.h"

#include "engine/templates/template_binder.h"

namespace pallidora {

PALLIDORA_MARKUP(Element, "button", Button);

void Button::Bind(TemplateBinder& bind) {
  Widget::Bind(bind);
  bind.Event("on-click", Clicked);
  bind.Value("sinks", sinks);
}

void Button::SetInteractable(bool value) {
  constexpr Color kFaded{0.8f, 0.8f, 0.85f, 1};
  if (value == interactable) return;
  interactable = value;
  SetTint(interactable ? Color{} : kFaded);
  for (SceneObject* child : Object().Children()) child->SetAlpha(interactable ? 1 : 0.55f);
}

void Button::SetPressed(bool pressed) {
  constexpr float kLeastSink = 4;
  // A lip of 10 sinks by 10, a lip of 1 by 4. Without `sinks`, IsPressed stays false.
  sink = pressed && sinks ? std::max(surface.lip, kLeastSink) : 0;
}

}  // namespace pallidora
