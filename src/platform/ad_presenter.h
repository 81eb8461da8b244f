#pragma once

#include <functional>

namespace pallidora {

enum class AdProvider { Direct, Mediation };

// One showing of the in-game clip that stands in for a video.
struct AdClip {
  AdProvider provider = AdProvider::Direct;
  int number = 0;  // counts the clips of this run from 0, so that they can differ
  float duration = 0;
  float elapsed = 0;
};

// Draws for ad providers that have no screen of their own. They keep the state and the time; the game draws.
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;

  // `closeEarly` gives up the reward. Early or not, the clip ends with `HideClip`.
  virtual void ShowClip(const AdClip& clip, std::function<void()> closeEarly) = 0;
  virtual void UpdateClip(const AdClip& clip) = 0;
  virtual void HideClip() = 0;

  // The presenter may wait for a quiet moment to ask, and takes the form down itself.
  virtual void AskConsent(std::function<void(bool agreed)> answer) = 0;
};

}  // namespace pallidora
