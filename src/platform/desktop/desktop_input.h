#pragma once

#include "engine/input/input_frame.h"
#include "platform/desktop/finger_tracker.h"
#include "platform/desktop/wheel_pinch.h"

union SDL_Event;

namespace pallidora {

// Says what a desktop's events would be on a touch screen: the left button is a finger, the wheel a pinch, Escape
// the Back key, and a minimised window is in the background.
class DesktopInput {
 public:
  // On a dense display the window is measured in larger units than the pixels that are drawn.
  void Handle(const SDL_Event& event, Vec2 windowSize, Vec2 drawableSize);
  InputFrame NextFrame();

 private:
  void HandleMouse(const SDL_Event& event, Vec2 pixelsPerUnit);
  void HandleFinger(const SDL_Event& event, Vec2 drawableSize);
  void HandleWindow(const SDL_Event& event);

  FingerTracker fingers;
  WheelPinch pinch;
  float wheel = 0;
  Vec2 wheelPosition{0, 0};
  bool backPressed = false;
  bool quitRequested = false;
  bool inBackground = false;
};

}  // namespace pallidora
