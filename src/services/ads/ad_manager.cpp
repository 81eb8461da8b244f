/*
 * Readies two rewarded-video networks, asks for consent, and plays a video or spends a skip item
 * when a screen calls playAD. The networks' reward callbacks do not pay directly: they set flags
 * in a shared inbox, and Update turns a flag into one call of FinishCallback. A skip item bypasses
 * the inbox and pays inside playAD itself.
 */
#include "services/ads/ad_manager.h"

#include <atomic>

#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "engine/base/log.h"
#include "engine/templates/template_binder.h"
#include "foundation/text/localize.h"
#include "platform/platform.h"
#include "ui/framework/text_pop_up.h"

namespace pallidora {
namespace {

using Adapters = std::vector<AdapterStatus>;

void LogAdapters(const Adapters& adapters) {
  LogInfo("Mediation Map counts : {}", adapters.size());
  for (const AdapterStatus& adapter : adapters) {
    LogInfo("Adapter: {} {}", adapter.name, adapter.isReady ? "is initialized." : "not ready.");
  }
}

bool ShowMediationAd() {
  MediationAdNetwork& network = Platform::Current().GetMediationAds();
  if (!network.IsRewardedVideoAvailable()) return false;
  network.ShowRewardedVideo();
  return true;
}

}  // namespace

// The networks' callbacks hold their own reference to this, so they can still write to it when the
// manager is gone. The members are atomic because the writer may be on another thread.
struct ADManager::Inbox {
  // Null unless one is loaded and can be shown.
  std::shared_ptr<RewardedAd> ReadyDirectAd() const {
    // The local copy keeps the ad alive between the two checks, even if LoadDirectAd empties the
    // slot meanwhile.
    const std::shared_ptr<RewardedAd> ad = directAdInstance.load();
    return ad && ad->CanShow() ? ad : nullptr;
  }

  std::atomic<bool> isInvokeCallback = false;
  // The mediation video that is showing has been watched to its end.
  std::atomic<bool> isRewarded = false;
  std::atomic<std::shared_ptr<RewardedAd>> directAdInstance;
};

PALLIDORA_COMPONENT(ADManager);

ADManager::ADManager() : inbox(std::make_shared<Inbox>()) {}

void ADManager::Start() {
  const auto started = [this](const Adapters& adapters) {
    LogAdapters(adapters);
    LoadDirectAd();
  };
  Platform::Current().GetDirectAds().Initialize(Callback<const Adapters&>{this, started});
  StartMediationNetwork();
  AskForConsent();
}

void ADManager::StartMediationNetwork() {
  const auto rewarded = [inbox = inbox] { inbox->isRewarded = true; };
  // The reward waits until the video has closed. The exchange also resets the mark, so a later
  // video that is closed early does not pay for this one.
  const auto closed = [inbox = inbox] {
    if (inbox->isRewarded.exchange(false)) inbox->isInvokeCallback = true;
  };
  Platform& platform = Platform::Current();
  platform.GetMediationAds().Initialize(platform.GetSettings().mediationAppKey, {rewarded, closed});
}

void ADManager::AskForConsent() {
  // Wraps a step of the chain below: an error is logged and ends the chain, otherwise `next` runs.
  const auto unlessFailed = [this](auto next) {
    return Callback<const AdError&>{this, [next](const AdError& error) { error ? LogError("{}", *error) : next(); }};
  };
  // The last step of the chain, which runs as update, form, answer. If ads may be requested by
  // then, the direct network is initialised again and a fresh ad is loaded.
  const auto answered = unlessFailed([this] {
    if (!Platform::Current().GetConsentForm().CanRequestAds()) return;
    const auto restarted = [this](const Adapters&) { LoadDirectAd(); };
    Platform::Current().GetDirectAds().Initialize(Callback<const Adapters&>{this, restarted});
  });
  const auto updated = unlessFailed([answered] { Platform::Current().GetConsentForm().ShowIfRequired(answered); });
  Platform::Current().GetConsentForm().UpdateInformation(/*underAgeOfConsent=*/false, updated);
}

void ADManager::LoadDirectAd() {
  // The slot stays empty until the new ad arrives, and if loading fails, until a later call
  // succeeds. Meanwhile only the mediation network can make isAdReady true.
  inbox->directAdInstance.store(nullptr);
  const auto loaded = [inbox = inbox](std::unique_ptr<RewardedAd> ad, const AdError& error) {
    if (!ad || error) return LogError("Rewarded ad failed to load an ad with error : {}", error.value_or(""));
    LogInfo("Rewarded ad loaded with response : {}", ad->ResponseInfo());
    inbox->directAdInstance.store(std::move(ad));
  };
  Platform& platform = Platform::Current();
  platform.GetDirectAds().LoadRewardedAd(platform.GetSettings().adUnitId, loaded);
}

bool ADManager::isAdReady() const {
  return inbox->ReadyDirectAd() || Platform::Current().GetMediationAds().IsRewardedVideoAvailable();
}

bool ADManager::playAD() {
  const bool isSkipped = ItemBagManager::Instance()->OnUseADSkipItem();
  if (isSkipped) FinishCallback();
  // A skip item short-circuits this, so it neither takes a turn between the networks nor changes
  // the count of failures.
  const bool isPlayed = isSkipped || ShowFromEitherNetwork();
  Player::Instance()->AdvanceAchievement(AchievementCounter::Trader);
  return isPlayed;
}

bool ADManager::ShowFromEitherNetwork() {
  // Attempts 0, 2, 4 try the direct network first, and 1, 3, 5 the mediation network. Either way
  // the other one is the fallback.
  const bool isDirectFirst = count++ % 2 == 0;
  if ((!isDirectFirst && ShowMediationAd()) || ShowDirectAd()) {
    warnCount = 0;
    return true;
  }
  const bool isShown = ShowMediationAd();
  if (isShown) {
    warnCount = 0;
  } else {
    ++warnCount;
    Run(SayThereIsNoAd());
  }
  // Reached only when ShowDirectAd had nothing to show, so this does not throw away a usable ad.
  LoadDirectAd();
  return isShown;
}

bool ADManager::ShowDirectAd() {
  const std::shared_ptr<RewardedAd> ad = inbox->ReadyDirectAd();
  // The local reference keeps the ad alive through the call, whatever happens to the slot.
  if (ad) ad->Show([inbox = inbox] { inbox->isInvokeCallback = true; });
  return ad != nullptr;
}

Sequence ADManager::SayThereIsNoAd() {
  // The message box that made the offer closes first.
  constexpr float kDelay = 0.1f;
  constexpr int kPlainWarnings = 3;
  co_await Seconds(kDelay);
  // The count is read after the wait. Failures one to three in a row give the plain message, and
  // the fourth onwards the other; any video shown starts the count again.
  ShowMessage(Localize(warnCount > kPlainWarnings ? Text::StillNoVideo : Text::NoVideo));
}

void ADManager::Update() {
  // Reading and clearing in one step keeps a reward that another thread sets at this moment: it is
  // paid now or in the next Update.
  if (inbox->isInvokeCallback.exchange(false)) FinishCallback();
}

void ADManager::OnPause(bool paused) { Platform::Current().GetMediationAds().SetPaused(paused); }

}  // namespace pallidora
