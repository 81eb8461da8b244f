/*
 * Flips at once but slides over time: a click changes isOn, Update moves the knob towards it frame
 * by frame, and Draw takes the knob's position and the track's colour from knobPlace.
 */
#include "engine/widgets/toggle.h"

#include "engine/graphics/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_binder.h"

namespace pallidora {

PALLIDORA_MARKUP(Element, "toggle", Toggle);

void Toggle::Bind(TemplateBinder& bind) {
  Button::Bind(bind);
  bind.Value("on", isOn);
  bind.Value("track-size", trackSize);
  bind.Value("on-color", onColor);
  bind.Value("off-color", offColor);
  bind.Value("knob-color", knobColor);
}

void Toggle::Click() {
  isOn = !isOn;
  Button::Click();
}

void Toggle::Update() {
  constexpr float kSlideSeconds = 0.12f;
  // A whole slide takes 0.12 seconds, so a frame of 0.03 moves the knob a quarter of the way. The
  // clamp stops it at either end.
  knobPlace = std::clamp(knobPlace + (isOn ? 1 : -1) * FrameTime() / kSlideSeconds, 0.f, 1.f);
}

void Toggle::Draw(DrawList& list) const {
  constexpr float kKnobInset = 5;
  const Affine& transform = Object().WorldTransform();
  const Rect track = Rect::Around({0, sink / 2}, trackSize);
  list.AddRoundedRect(track, track.height, transform, (knobPlace > 0.5f ? onColor : offColor) * Paint());
  const Rect knob{track.x + knobPlace * (track.width - track.height), track.y, track.height, track.height};
  list.AddRoundedRect(knob.Grown(-kKnobInset), track.height, transform, knobColor * Paint());
}

}  // namespace pallidora
