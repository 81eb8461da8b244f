#pragma once

#include <optional>

#include "platform/ad_networks.h"
#include "platform/desktop/ad_stage.h"

namespace pallidora {

// The direct network, served from the game's own clips.
class LocalDirectAds : public DirectAdNetwork {
 public:
  LocalDirectAds(AdStage& stage, ResultQueue& results) : stage(stage), results(results) {}

  void Initialize(InitializeCallback done) override;
  void LoadRewardedAd(const std::string& adUnitId, LoadCallback done) override;

 private:
  AdStage& stage;
  ResultQueue& results;
};

// The mediation network, served from the game's own clips. It never runs out.
class LocalMediationAds : public MediationAdNetwork {
 public:
  explicit LocalMediationAds(AdStage& stage) : stage(stage) {}

  void Initialize(const std::string& appKey, Events listeners) override;
  bool IsRewardedVideoAvailable() const override { return events && stage.CanPlay(); }
  void ShowRewardedVideo() override;
  void SetPaused(bool paused) override { stage.paused = paused; }

 private:
  AdStage& stage;
  std::optional<Events> events;
};

}  // namespace pallidora
