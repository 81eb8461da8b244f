#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/graphics/bitmap.h"
#include "engine/input/input_frame.h"
#include "engine/world/display.h"
#include "support/fake_platform.h"

namespace pallidora {

class Application;
class SceneObject;

// The whole game with no window, on a clock and a device of its own, played through the real input path. Whatever
// cannot be done (a tap on a button that is hidden or covered, a wait that never ends) throws.
class GameHarness {
 public:
  static constexpr float kFrameSeconds = 1.f / 60;
  // A Saturday noon on which a table-driven campaign runs.
  static constexpr DateTime kDefaultTime = MakeDateTime(2026, 12, 26, 12);

  GameHarness();
  ~GameHarness();

  // Leaves the save of a player who is past the opening. `shape` runs on the bare rules, before the save is made.
  void PrepareSave(const std::function<void()>& shape = {});
  // Starts the application and runs its first frame.
  void Launch();
  // Launches and waits until the loading screen is gone.
  void Resume();
  // PrepareSave, then Resume.
  void StartPlaying(const std::function<void()>& shape = {});
  void Quit();
  // Quits, lets the time pass, and resumes.
  void Restart(Duration away = {});
  // Ends the process at once, with no last save: the next start finds what was stored.
  void Kill();
  bool IsRunning() const { return application != nullptr; }

  // Frames move the clock too. They are not drawn unless `drawsEveryFrame` is set.
  void Frame(InputFrame input = {}, float seconds = kFrameSeconds);
  void Frames(int count);
  void RunFor(float seconds, float secondsPerFrame = kFrameSeconds);
  void RunUntil(const std::function<bool()>& isDone, float mostSeconds = 30);
  // Lets panels finish sliding in.
  void Settle() { RunFor(0.6f, 1.f / 30); }
  // Goes to the background, lets the time pass, and returns.
  void Minimise(Duration away);
  // The machine holds the game up for so long before its next frame, which then takes the step that the desktop
  // loop would give it.
  void Freeze(float seconds);
  void Resize(Vec2 pixels);

  // The frontmost shown part of the interface with that name; "Store/close" is a "close" within "Store".
  SceneObject* Find(std::string_view path) const;
  bool IsShown(std::string_view path) const { return Find(path) != nullptr; }
  // The first text at or below that part.
  std::string TextOf(std::string_view path) const;

  // Settles, then taps the middle of that part.
  void Tap(std::string_view path);
  void Tap(const SceneObject& widget);
  void TapScreen(Vec2 pixel, float holdSeconds = 0);
  // The point must be on screen and free of the interface; see LookAt.
  void TapWorld(Vec2 point, float holdSeconds = 0);
  void Drag(Vec2 fromPixel, Vec2 toPixel, float seconds = 0.2f);
  void Pinch(Vec2 centerPixel, float fromSpread, float toSpread, float seconds = 0.2f);
  void PressBack();
  // Puts the camera there at once; a size of 0 keeps the zoom.
  void LookAt(Vec2 point, float size = 0);

  Bitmap Screenshot();
  void SaveScreenshot(const std::filesystem::path& file);

  // Set these before launching.
  ManualClock clock{kDefaultTime};
  FakePlatform platform;
  Display display;
  std::uint32_t seed = 1;

  bool drawsEveryFrame = false;
  // Runs after every frame, a screenshot's included.
  std::function<void()> afterFrame;
  LogRecorder errors{LogLevel::Error};

 private:
  void FitWindow();
  // A frame that the clock has already moved for.
  void RunFrame(InputFrame input, float seconds);

  std::unique_ptr<Application> application;
};

}  // namespace pallidora
