#include "platform/desktop/ad_stage.h"

#include <algorithm>
#include <utility>

namespace pallidora {

void AdStage::SetPresenter(AdPresenter* next) {
  presenter = nullptr;  // it may be half destroyed, so it is not told to hide
  if (clip) End(false);
  presenter = next;
}

void AdStage::Play(AdProvider provider, EndCallback ended) {
  if (!CanPlay()) return results.Post([ended = std::move(ended)] { ended(false); });

  clip = AdClip{.provider = provider, .number = clipsPlayed++, .duration = kClipSeconds};
  onEnded = std::move(ended);
  presenter->ShowClip(AdClip(*clip), [this, number = clip->number] {
    if (clip && clip->number == number) End(false);
  });
}

void AdStage::Advance(float deltaSeconds) {
  // What the machine held up was not seen, so it goes on where it stopped.
  constexpr float kLongestStep = 1.f / 3;
  if (!clip || paused) return;
  clip->elapsed = std::min(clip->elapsed + std::min(deltaSeconds, kLongestStep), clip->duration);
  if (clip->elapsed == clip->duration) return End(true);
  presenter->UpdateClip(AdClip(*clip));
}

void AdStage::End(bool watchedToTheEnd) {
  clip.reset();
  results.Post([ended = std::exchange(onEnded, nullptr), watchedToTheEnd] { ended(watchedToTheEnd); });
  if (presenter) presenter->HideClip();
}

}  // namespace pallidora
