/*
 * Flies a clickable messenger over the camera in a cycle of rest and flight. Advance moves it on
 * by one shared timer, which counts rest or flight according to MessengerRest. A flight ends by
 * timeout or by a catch, which emits Caught and then plays the escape and the flying gift.
 */
#include "events/campaigns/gift_messenger.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/canvas.h"
#include "engine/world/camera.h"
#include "ui/framework/gain_effect_area.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {

PALLIDORA_COMPONENT(GiftMessenger);

void GiftMessenger::Bind(TemplateBinder& bind) {
  bind("figure", figure);
  bind.Value("speed", MessengerSpeed);
  bind.Value("rest-seconds", restSeconds);
  bind.Value("flight-seconds", flightSeconds);
  bind.Value("sulk-seconds", sulkSeconds);
  bind.Value("leave-seconds", leaveSeconds);
  bind.Value("gift-grows", giftGrows);
  bind.Value("gift", gift);
  bind.Action("OnClickMessenger", &GiftMessenger::OnClickMessenger);
}

void GiftMessenger::Advance(bool hasGifts) {
  SceneObject& flyer = figure->Object();
  MessengerTimer += FrameTime();
  if (MessengerRest) {
    // The timer keeps growing without gifts, so a renewed supply can start a flight at once.
    if (!hasGifts || MessengerTimer <= restSeconds) return;
    MessengerRest = false;
    MessengerTimer = 0;
    flight = SkyFlight::OverCamera();
    flight.Launch(flyer);
    flyer.SetActive(true);
    figure->SetTrigger("Run");
  } else if (MessengerTimer > flightSeconds) {
    Rest();
    flyer.SetActive(false);
  } else {
    flight.Move(flyer, MessengerSpeed * FrameTime());
  }
}

void GiftMessenger::Rest() {
  MessengerRest = true;
  MessengerTimer = 0;
}

void GiftMessenger::OnClickMessenger() {
  if (MessengerRest) return;
  // Resting first makes Advance leave the figure alone during its escape and a second click count
  // for nothing.
  Rest();
  // A negative start lengthens the rest: with 10 seconds of rest and 5 of sulking, the next flight
  // waits 15.
  MessengerTimer = -sulkSeconds;
  // A listener can still change the gift here, before Escape instantiates it.
  Caught.Emit();
  Run(Escape());
}

Sequence GiftMessenger::Escape() {
  figure->SetTrigger("Escape");
  co_await Seconds(1.2f);
  Run(PlayGainGiftEffect(Canvas::FromWorld(figure->Object().Position())));
  co_await Seconds(leaveSeconds);
  figure->Object().SetActive(false);
}

// The gift starts as small as the distant messenger looks, and grows on its way.
Sequence GiftMessenger::PlayGainGiftEffect(Vec2 from) {
  constexpr float kCloseZoom = 3.4f;
  const Handle<SceneObject> flying = gift.Instantiate(UI().EffectLayer());
  flying->Get<GainEffectIcon>().PlayEffect(from, UI().gainEffect->EnergyLocation->Position(),
                                           Random::Range(1.5f, 2.5f));
  const float GiftTargetSize = Random::Range(1.4f, 1.8f);
  // With giftGrows, a camera size of 6.8 gives 6.8 / 3.4 = 2 and so half the target size; at 3.4
  // or less the gift starts at full size.
  float scale = GiftTargetSize / (giftGrows ? std::max(Camera::Main().size / kCloseZoom, 1.f) : 1);
  for (; flying; scale = std::min(scale + FrameTime(), GiftTargetSize)) {
    flying->SetScale(scale);
    co_await NextFrame();
  }
}

}  // namespace pallidora
