#pragma once

#include "engine/scene/component.h"
#include "engine/templates/template.h"
#include "events/campaigns/sky_flight.h"

namespace pallidora {

class Animator;

// A figure that flies across the view now and then and drops a gift when it is tapped. Its owner keeps the
// day's allowance and pays the gift.
class GiftMessenger final : public Component {
 public:
  static constexpr int kGiftsPerDay = 9;

  // Once a frame, while the campaign runs.
  void Advance(bool hasGifts);
  bool IsFlying() const { return !MessengerRest; }

  void Bind(TemplateBinder& bind) override;

  // What flies to the HUD after a catch; it carries a GainEffectIcon.
  Template gift;
  Signal<> Caught;

 private:
  void OnClickMessenger();
  void Rest();
  Sequence Escape();
  Sequence PlayGainGiftEffect(Vec2 from);

  Handle<Animator> figure;
  float MessengerSpeed = 4;
  float restSeconds = 60;
  float flightSeconds = 30;
  // Added to the rest that follows a catch.
  float sulkSeconds = 0;
  // From dropping the gift to being gone.
  float leaveSeconds = 1;
  bool giftGrows = true;
  bool MessengerRest = true;
  float MessengerTimer = 0;
  SkyFlight flight;
};

}  // namespace pallidora
