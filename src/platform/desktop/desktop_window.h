#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/desktop/desktop_input.h"

struct SDL_Window;

namespace pallidora {

struct WindowOptions {
  std::string title = "Pallidora";
  glm::ivec2 size{1334, 750};
};

// The game's window, whose OpenGL ES 3 context is current for as long as it lives. While it does, SIGTERM and SIGINT
// ask to quit, as closing it does.
class DesktopWindow {
 public:
  static constexpr int kFramesPerSecond = 60;

  // Throws StartupError when there is no display or no context.
  explicit DesktopWindow(const WindowOptions& options = {});

  // In pixels, like the touches.
  glm::ivec2 DrawableSize() const;
  // A desktop window has no notch, so this is all of it.
  Rect SafeArea() const { return Rect::FromCorners({0, 0}, DrawableSize()); }
  void Resize(glm::ivec2 size);
  // From a PNG.
  void SetIcon(const std::filesystem::path& file);

  // What has happened since the last call. Call it once a frame.
  InputFrame Poll();
  void Swap();
  // Sleeps away what is left of this frame.
  void WaitForNextFrame();
  // Takes the place of drawing in the background: a nap, after which to poll and to pump the platform.
  void WaitInBackground();

 private:
  struct VideoSystem {
    VideoSystem();
    ~VideoSystem();
  };

  VideoSystem video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
  DesktopInput input;
  std::chrono::steady_clock::time_point frameEnd;
};

// Tells a player who has no terminal to look at why the game cannot go on. Does nothing without a display.
void ShowErrorBox(const std::string& message);

}  // namespace pallidora
