#pragma once

#include "engine/base/per_run.h"
#include "platform/ad_networks.h"
#include "platform/ad_presenter.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/game_services.h"
#include "platform/notifications.h"
#include "platform/preferences.h"
#include "platform/result_queue.h"
#include "platform/settings.h"
#include "platform/share.h"
#include "platform/url_opener.h"

namespace pallidora {

// Owns every service of the device. It is made before the scene and outlives it, so a callback given to a service
// must check that its receiver is still there.
class Platform : public PerRun<Platform> {
 public:
  virtual ~Platform() = default;

  virtual const Settings& GetSettings() const = 0;
  virtual Device& GetDevice() = 0;
  virtual Preferences& GetPreferences() = 0;
  virtual GameServices& GetGameServices() = 0;
  virtual DirectAdNetwork& GetDirectAds() = 0;
  virtual MediationAdNetwork& GetMediationAds() = 0;
  virtual ConsentForm& GetConsentForm() = 0;
  virtual Analytics& GetAnalytics() = 0;
  virtual Notifications& GetNotifications() = 0;
  virtual Share& GetShare() = 0;
  virtual UrlOpener& GetUrlOpener() = 0;

  // Not owned: a presenter withdraws itself, with null, before it goes.
  virtual void SetAdPresenter(AdPresenter* presenter) = 0;

  // Delivers the results that are due and lets the services' time pass. Call it at the start of every frame.
  void Pump(float deltaSeconds = 0);
  // Follows every request in flight to its end. No frame comes after the last save, yet it must reach the cloud.
  void FinishRequests();

 protected:
  virtual void Advance(float /*deltaSeconds*/) {}

  ResultQueue results;
};

}  // namespace pallidora
