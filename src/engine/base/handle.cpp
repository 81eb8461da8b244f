/*
 * Hands out and retires the slots through which handles find their targets. A slot is reused, but
 * its generation rises at each departure, so an old id no longer matches it.
 */
#include "engine/base/handle.h"

#include <stdexcept>

namespace pallidora {

Tracked::Tracked() {
  if (freeSlots.empty()) {
    freeSlots.push_back(slots.size());
    slots.push_back({nullptr, 1});
  }
  trackingId.index = freeSlots.back();
  freeSlots.pop_back();
  slots[trackingId.index].target = this;
  trackingId.generation = slots[trackingId.index].generation;
}

void Tracked::Untrack() {
  // The destructor calls this again after an early Untrack; the cleared id makes that second call
  // do nothing.
  if (trackingId.generation == 0) return;
  ++slots[trackingId.index].generation;
  ++departures;
  freeSlots.push_back(trackingId.index);
  trackingId = {};
}

void Tracked::FailOnEmptyHandle() { throw std::logic_error("an empty handle was dereferenced"); }

}  // namespace pallidora
