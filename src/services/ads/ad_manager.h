#pragma once

#include <memory>

#include "engine/base/signal.h"
#include "foundation/singleton.h"

namespace pallidora {

// Plays a rewarded video for whichever screen asks, taking turns between two networks, and pays the reward afterwards.
class ADManager final : public Singleton<ADManager> {
 public:
  ADManager();

  // A ticket in the bag stands in for the video, and pays at once. False when there was no video to show.
  bool playAD();
  bool isAdReady() const;

  // The reward, to be set before every playAD. Give it a manager as its receiver: a panel may be gone by then.
  Action FinishCallback;

 private:
  struct Inbox;

  void Start() override;
  void Update() override;
  void OnPause(bool paused) override;

  void StartMediationNetwork();
  void AskForConsent();
  void LoadDirectAd();
  bool ShowDirectAd();
  bool ShowFromEitherNetwork();
  Sequence SayThereIsNoAd();

  // Shared with the networks' callbacks, which may come from another thread or outlive this manager.
  std::shared_ptr<Inbox> inbox;
  // Attempts in this run, and failures in a row.
  int count = 0;
  int warnCount = 0;
};

}  // namespace pallidora
