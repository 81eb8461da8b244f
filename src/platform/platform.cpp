#include "platform/platform.h"

#include <stdexcept>
#include <utility>

namespace pallidora {
namespace {

Platform* current = nullptr;

}  // namespace

Platform& Platform::Current() {
  if (!current) throw std::logic_error("There is no platform");
  return *current;
}

Platform::Platform() : previous(std::exchange(current, this)) {}

Platform::~Platform() {
  // A successor may be made before this one goes, so take it out of the chain wherever it stands.
  Platform** link = &current;
  while (*link != this) link = &(*link)->previous;
  *link = previous;
}

void Platform::Pump(float deltaSeconds) {
  results.Deliver();
  Advance(deltaSeconds);
}

}  // namespace pallidora
