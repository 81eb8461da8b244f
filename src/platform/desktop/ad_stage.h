#pragma once

#include <functional>
#include <optional>

#include "platform/ad_presenter.h"
#include "platform/result_queue.h"

namespace pallidora {

// Where both local ad networks play their clips, one at a time. It keeps the time; the presenter draws.
class AdStage {
 public:
  using EndCallback = std::function<void(bool watchedToTheEnd)>;

  static constexpr float kClipSeconds = 6;

  explicit AdStage(ResultQueue& results) : results(results) {}

  // A clip that loses its presenter counts as closed early.
  void SetPresenter(AdPresenter* next);
  AdPresenter* Presenter() const { return presenter; }

  bool CanPlay() const { return presenter && !declined && !clip; }
  void Play(AdProvider provider, EndCallback ended);
  void Advance(float deltaSeconds);

  bool declined = false;  // the player said no to ads
  bool paused = false;

 private:
  void End(bool watchedToTheEnd);

  ResultQueue& results;
  AdPresenter* presenter = nullptr;
  std::optional<AdClip> clip;
  EndCallback onEnded;
  int clipsPlayed = 0;
};

}  // namespace pallidora
