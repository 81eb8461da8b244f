#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/base/log.h"

// Libraries stay loaded. What an unloaded graphics driver held in its globals would look like a leak to the sanitizer.
extern "C" int dlclose(void*) { return 0; }

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  pallidora::SetConsoleLogLevel(pallidora::LogLevel::Error);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
