/*
 * Fakes the two ad networks and the consent form for tests. Answers go through the shared
 * ResultQueue and not straight from the call, so a caller sees them arrive later. A test steers
 * the outcome through public fields and reads the counters to see what was asked.
 */
#pragma once

#include <utility>

#include "platform/ad_networks.h"
#include "platform/result_queue.h"

namespace pallidora {

// A direct network whose ad stays on screen until the test calls `Finish`.
class FakeDirectAds : public DirectAdNetwork {
 public:
  explicit FakeDirectAds(ResultQueue& results) : results(results) {}

  void Initialize(InitializeCallback done) override {
    ++initializations;
    results.Post([done] { done({{"fake", true}}); });
  }
  void LoadRewardedAd(const std::string&, LoadCallback done) override {
    ++loads;
    // Availability is read when the answer is delivered, so a test can still change it after the
    // request. The ad keeps a reference to this network and must not outlive it.
    results.Post([this, done] { available ? done(std::make_unique<Ad>(*this), {}) : done(nullptr, "no fill"); });
  }
  void Finish(bool watchedToTheEnd = true) {
    // Taking the reward out leaves none behind, so one showing pays at most once. Ending early
    // drops it. Finish with a full watch needs an ad shown beforehand, or the posted function is
    // empty.
    auto reward = std::exchange(pendingReward, nullptr);
    if (watchedToTheEnd) results.Post(reward);
  }

  bool available = true;
  int initializations = 0;
  int loads = 0;
  int shows = 0;

 private:
  struct Ad : RewardedAd {
    explicit Ad(FakeDirectAds& network) : network(network) {}
    std::string ResponseInfo() const override { return "fake"; }
    // An ad can be shown once; a new one has to be loaded after that.
    bool CanShow() const override { return !shown && network.available; }
    void Show(std::function<void()> onReward) override {
      shown = true;
      ++network.shows;
      network.pendingReward = std::move(onReward);
    }

    FakeDirectAds& network;
    bool shown = false;
  };

  ResultQueue& results;
  std::function<void()> pendingReward;
};

// A mediation network whose video stays on screen until the test calls `Finish`.
class FakeMediationAds : public MediationAdNetwork {
 public:
  explicit FakeMediationAds(ResultQueue& results) : results(results) {}

  void Initialize(const std::string& key, Events listeners) override {
    appKey = key;
    events = std::move(listeners);
  }
  bool IsRewardedVideoAvailable() const override { return available; }
  void ShowRewardedVideo() override { ++shows; }
  void SetPaused(bool value) override { paused = value; }
  void Finish(bool watchedToTheEnd = true) {
    // The reward is posted ahead of the closing, so listeners hear of it first. Initialize must
    // have supplied them.
    if (watchedToTheEnd) results.Post(events.onRewarded);
    results.Post(events.onClosed);
  }

  bool available = true;
  bool paused = false;
  std::string appKey;
  int shows = 0;

 private:
  ResultQueue& results;
  Events events;
};

// A consent form that answers by itself.
class FakeConsentForm : public ConsentForm {
 public:
  explicit FakeConsentForm(ResultQueue& results) : results(results) {}

  void UpdateInformation(bool, Callback done) override {
    results.Post([this, done] { done(updateError); });
  }
  void ShowIfRequired(Callback done) override {
    ++showRequests;
    results.Post([this, done] { done(formError); });
  }
  // Independent of the form: showing it does not change agreed, only the test does.
  bool CanRequestAds() const override { return agreed; }

  AdError updateError;
  AdError formError;
  bool agreed = true;
  int showRequests = 0;

 private:
  ResultQueue& results;
};

}  // namespace pallidora
