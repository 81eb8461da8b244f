/*
 * Plays local clips on a shared stage in the place of two ad networks. The direct one hands out
 * ads that can each be shown once, and answers through the result queue; the mediation one plays
 * whenever the stage can, and reports to its listeners.
 */
#include "platform/desktop/local_ad_networks.h"

#include <utility>

namespace pallidora {
namespace {

class LocalRewardedAd : public RewardedAd {
 public:
  LocalRewardedAd(AdStage& stage, std::string adUnitId) : stage(stage), adUnitId(std::move(adUnitId)) {}

  std::string ResponseInfo() const override { return "local clip for " + adUnitId; }
  bool CanShow() const override { return !shown && stage.CanPlay(); }

  void Show(std::function<void()> onReward) override {
    if (!CanShow()) return;
    // Set before playing, so a second Show does nothing even while the clip runs.
    shown = true;
    stage.Play(AdProvider::Direct, [onReward = std::move(onReward)](bool watchedToTheEnd) {
      if (watchedToTheEnd) onReward();
    });
  }

 private:
  AdStage& stage;
  std::string adUnitId;
  bool shown = false;
};

}  // namespace

void LocalDirectAds::Initialize(InitializeCallback done) {
  results.Post([done = std::move(done)] { done({{.name = "local", .isReady = true}}); });
}

void LocalDirectAds::LoadRewardedAd(const std::string& adUnitId, LoadCallback done) {
  results.Post([this, adUnitId, done = std::move(done)] {
    // The stage is not asked while loading; the ad asks it when it is about to be shown.
    if (adUnitId.empty()) return done(nullptr, "no ad_unit_id is set");
    done(std::make_unique<LocalRewardedAd>(stage, adUnitId), std::nullopt);
  });
}

void LocalMediationAds::Initialize(const std::string& appKey, Events listeners) {
  // Without a key there are no listeners, and so no video is ever available.
  if (!appKey.empty()) events = std::move(listeners);
}

void LocalMediationAds::ShowRewardedVideo() {
  if (!IsRewardedVideoAvailable()) return;
  // The listeners are copied, so the clip does not depend on this object when it ends. A reward
  // comes before the closing, which is reported even when the clip was cut short.
  stage.Play(AdProvider::Mediation, [listeners = *events](bool watchedToTheEnd) {
    if (watchedToTheEnd) listeners.onRewarded();
    listeners.onClosed();
  });
}

}  // namespace pallidora
