/*
 * Delivers queued results, one round per frame or several in a row at the end.
 */
#include "platform/platform.h"

namespace pallidora {

void Platform::Pump(float deltaSeconds) {
  results.Deliver();
  Advance(deltaSeconds);
}

void Platform::FinishRequests() {
  constexpr int kLongestChain = 8;
  // A result may post another, so each round follows one link; the limit stops an endless chain.
  for (int step = 0; step < kLongestChain && !results.IsEmpty(); ++step) results.Deliver();
}

}  // namespace pallidora
