#pragma once

#include "engine/engine.h"

namespace pallidora {

// One run of the game, on the current platform and GL context: it assembles the scene and steps it.
class Application {
 public:
  // Throws DataError when something that the game ships with is faulty.
  Application(const Clock& clock, std::uint32_t seed, const Display& display, AudioOutput audioOutput);

  // Runs the first part of a frame; draw if you like, then call EndFrame. In the background it only notes the change
  // of state and lets the platform work, and answers false.
  bool Update(InputFrame input, const Display& display, float seconds);
  void Draw();
  void EndFrame() { engine.EndFrame(); }

  // Saves, and sees the save through to the cloud.
  void Quit();

 private:
  Engine engine;
  bool inBackground = false;
};

}  // namespace pallidora
