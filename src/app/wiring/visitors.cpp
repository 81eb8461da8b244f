/*
 * Plays the effects for four things that a tap on the map can bring about. The effects manager is
 * looked up once and must exist by then.
 */
#include "app/wiring.h"
#include "events/visitors/event_view_manager.h"
#include "map/input/map_taps.h"

namespace pallidora {

void WireVisitors() {
  EventViewManager* effects = EventViewManager::Instance();
  MapTaps& taps = MapTaps::Current();
  taps.MeteorDropped.Connect(effects, &EventViewManager::onPerformMeteorEffect);
  taps.CleanerDropped.Connect(effects, &EventViewManager::onPerformCleanerEffect);
  taps.CreaturePoisoned.Connect(effects, &EventViewManager::onPerformPosionEffect);
  taps.GenesStored.Connect(effects, &EventViewManager::onPerformDNAStoreEffect);
}

}  // namespace pallidora
