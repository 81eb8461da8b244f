/*
 * Gathers window system events between frames and turns them into one InputFrame of touches.
 * Handle sorts each event to the mouse, finger or window handler, which update the finger tracker,
 * the wheel's pinch and a few flags. NextFrame then reads these out, so all events of a frame must
 * be handled before it is called.
 */
#include "platform/desktop/desktop_input.h"

#include <SDL_events.h>

#include <limits>
#include <utility>

namespace pallidora {
namespace {

// The mouse is tracked as one more finger, under a key at the far end of the range to keep it
// apart from touch ids.
constexpr FingerTracker::Key kMouseKey = std::numeric_limits<FingerTracker::Key>::min();

}  // namespace

void DesktopInput::Handle(const SDL_Event& event, Vec2 windowSize, Vec2 drawableSize) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
      // Mouse positions come in window units: a window 1280 wide drawn with 2560 pixels gives a
      // factor of 2, so x = 100 becomes 200.
      return HandleMouse(event, drawableSize / windowSize);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return HandleFinger(event, drawableSize);
    case SDL_WINDOWEVENT:
      return HandleWindow(event);
    case SDL_KEYDOWN:
      // A held key would close one panel after another, and then the game.
      if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) backPressed = true;
      return;
    case SDL_QUIT:
      quitRequested = true;
      return;
  }
}

void DesktopInput::HandleMouse(const SDL_Event& event, Vec2 pixelsPerUnit) {
  if (event.type == SDL_MOUSEWHEEL) {
    // Several wheel events can arrive within a frame, so their turns add up until NextFrame takes
    // the sum.
    wheel += event.wheel.preciseY;
    wheelPosition = Vec2(event.wheel.mouseX, event.wheel.mouseY) * pixelsPerUnit;
    pinch.Turn(event.wheel.preciseY, wheelPosition);
  } else if (event.type == SDL_MOUSEMOTION) {
    fingers.Move(kMouseKey, Vec2(event.motion.x, event.motion.y) * pixelsPerUnit);
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    const Vec2 position = Vec2(event.button.x, event.button.y) * pixelsPerUnit;
    event.type == SDL_MOUSEBUTTONDOWN ? fingers.Press(kMouseKey, position) : fingers.Release(kMouseKey, position);
  }
}

void DesktopInput::HandleFinger(const SDL_Event& event, Vec2 drawableSize) {
  // Finger positions come as fractions of the window, so 0.5 on a drawable 1920 pixels wide is
  // pixel 960.
  const Vec2 position = Vec2(event.tfinger.x, event.tfinger.y) * drawableSize;
  if (event.type == SDL_FINGERDOWN) fingers.Press(event.tfinger.fingerId, position);
  if (event.type == SDL_FINGERMOTION) fingers.Move(event.tfinger.fingerId, position);
  if (event.type == SDL_FINGERUP) fingers.Release(event.tfinger.fingerId, position);
}

void DesktopInput::HandleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      inBackground = true;
      // The release of a held button or finger may not arrive once the window is minimised, so
      // touches and pinch end here.
      fingers.ReleaseAll();
      pinch.Cancel();
      return;
    // Which of these announces the return depends on the window system.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      inBackground = false;
      return;
  }
}

InputFrame DesktopInput::NextFrame() {
  // The wheel and the Back key are handed out once and reset, while the quit request and the
  // background state stay as they are.
  InputFrame frame{.wheel = std::exchange(wheel, 0),
                   .wheelPosition = wheelPosition,
                   .backPressed = std::exchange(backPressed, false),
                   .quitRequested = quitRequested,
                   .inBackground = inBackground};
  // The wheel and the fingers take turns: together they would be three fingers.
  if (!pinch.IsTouching()) frame.touches = fingers.NextFrame();
  // During a pinch the fingers weren't asked, so the touches are empty and the pinch goes on.
  // Otherwise a finger that is down takes over and cancels it.
  if (frame.touches.empty()) {
    frame.touches = pinch.NextFrame();
  } else {
    pinch.Cancel();
  }
  return frame;
}

}  // namespace pallidora
