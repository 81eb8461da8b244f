#pragma once

// Connects what an earlier layer announces or asks for to the later layer that answers. Each part has a file in
// app/wiring/, and runs once the scene is assembled and before its first frame.
namespace pallidora {

void WireInterface();
void WireVisitors();
void WireScenery();
void WireMap();
void WireHud();
void WireSettings();
void WireItems();

inline void WireLayers() {
  WireInterface();
  WireVisitors();
  WireScenery();
  WireMap();
  WireHud();
  WireSettings();
  WireItems();
}

}  // namespace pallidora
