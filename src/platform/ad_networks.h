#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pallidora {

// What went wrong; empty on success.
using AdError = std::optional<std::string>;

// A loaded ad of the direct network. It can be shown once.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;

  virtual std::string ResponseInfo() const = 0;
  virtual bool CanShow() const = 0;
  // `onReward` runs only if the player watches to the end.
  virtual void Show(std::function<void()> onReward) = 0;
};

struct AdapterStatus {
  std::string name;
  bool isReady = false;
};

// The network that is addressed by an ad unit id and hands out one ad at a time.
class DirectAdNetwork {
 public:
  using InitializeCallback = std::function<void(const std::vector<AdapterStatus>&)>;
  using LoadCallback = std::function<void(std::unique_ptr<RewardedAd> ad, const AdError& error)>;

  virtual ~DirectAdNetwork() = default;

  virtual void Initialize(InitializeCallback done) = 0;
  virtual void LoadRewardedAd(const std::string& adUnitId, LoadCallback done) = 0;
};

// The network that is addressed by an application key and keeps its own stock of videos.
class MediationAdNetwork {
 public:
  // A video that is watched to its end raises both, in this order; one that is closed early only the second.
  struct Events {
    std::function<void()> onRewarded;
    std::function<void()> onClosed;
  };

  virtual ~MediationAdNetwork() = default;

  virtual void Initialize(const std::string& appKey, Events events) = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;
  virtual void SetPaused(bool paused) = 0;
};

// Asks whether the player agrees to be shown ads.
class ConsentForm {
 public:
  using Callback = std::function<void(const AdError& error)>;

  virtual ~ConsentForm() = default;

  virtual void UpdateInformation(bool underAgeOfConsent, Callback done) = 0;
  // Reports once the form is answered, or straight away when there is nothing to ask.
  virtual void ShowIfRequired(Callback done) = 0;
  virtual bool CanRequestAds() const = 0;
};

}  // namespace pallidora
