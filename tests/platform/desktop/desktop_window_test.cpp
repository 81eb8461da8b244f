/*
 * Feeds hand-made SDL events to DesktopInput and reads the touches that come out frame by frame,
 * then opens real windows to test drawing and signals. Events queue up in `input` until NextFrame
 * is called, so the order of sends and frames is what each input test is about. Expected touches
 * are written as text, in pixels.
 */
#include "platform/desktop/desktop_window.h"

#include <GLES3/gl3.h>
#include <SDL_events.h>
#include <gmock/gmock.h>

#include <csignal>

namespace pallidora {
namespace {

using testing::ElementsAre;

// A dense display, with two pixels to each unit of the window.
class DesktopInputTest : public testing::Test {
 protected:
  // A window of 400 by 300 units has 800 by 600 pixels, so a mouse at 10,20 gives a touch at
  // 20,40. Fingers come as fractions of the window: 0.5,0.5 is 400,300.
  void Send(const SDL_Event& event) { input.Handle(event, {400, 300}, {800, 600}); }
  void Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    Send({.button = {.type = type, .button = button, .x = x, .y = y}});
  }
  void Motion(int x, int y) { Send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    Send({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
  }
  void Wheel(float notches) {
    Send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = notches, .mouseX = 100, .mouseY = 50}});
  }
  void Window(Uint8 what) { Send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

  // Each frame's touches, such as "0 moved 20,40", with "/" between fingers.
  std::vector<std::string> Frames(int count) {
    // Indexed by the value of the touch's phase, so the order must be that of the enum.
    constexpr const char* kPhases[] = {"began", "moved", "still", "ended"};
    std::vector<std::string> frames(count);
    for (std::string& frame : frames) {
      for (const Touch& touch : input.NextFrame().touches) {
        frame += fmt::format("{}{} {} {},{}", frame.empty() ? "" : " / ", touch.finger,
                             kPhases[static_cast<int>(touch.phase)], touch.position.x, touch.position.y);
      }
    }
    return frames;
  }

  DesktopInput input;
};

TEST_F(DesktopInputTest, ClicksQuickerThanAFrameLoseNoPhase) {
  Motion(1, 1);
  // Neither moving without a button nor the right button may start a touch.
  Button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT);
  Button(SDL_MOUSEBUTTONDOWN, 10, 20);
  Motion(11, 20);
  Motion(15, 20);
  Button(SDL_MOUSEBUTTONUP, 15, 20);
  Button(SDL_MOUSEBUTTONDOWN, 5, 5);
  // A whole click and a second press arrive before the first frame. Each phase still gets a frame
  // of its own, the two motions merge into one, and the second press waits until the first click
  // has ended.
  EXPECT_THAT(Frames(5),
              ElementsAre("0 began 20,40", "0 moved 30,40", "0 ended 30,40", "0 began 10,10", "0 still 10,10"));
  Motion(6, 5);
  Motion(8, 4);
  // From 5,5 to 8,4 over two events is 3,-1 in units and so 6,-2 in pixels.
  EXPECT_EQ(input.NextFrame().touches.at(0).movement, Vec2(6, -2));
}

TEST_F(DesktopInputTest, FingersPassThroughAndAreLiftedByMinimising) {
  // SDL's ids 77 and 12 become fingers 0 and 1, in the order in which they were put down.
  Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
  Finger(SDL_FINGERDOWN, 12, 0.25f, 0);
  Finger(SDL_FINGERMOTION, 12, 0.25f, 1);
  EXPECT_THAT(Frames(2), ElementsAre("0 began 400,300 / 1 began 200,0", "0 still 400,300 / 1 moved 200,600"));

  Window(SDL_WINDOWEVENT_MINIMIZED);
  // No finger-up event is sent: minimising itself ends both touches where they last were, and the
  // frame after has none.
  EXPECT_THAT(Frames(2), ElementsAre("0 ended 400,300 / 1 ended 200,600", ""));
  EXPECT_TRUE(input.NextFrame().inBackground);
  Window(SDL_WINDOWEVENT_RESTORED);
  EXPECT_FALSE(input.NextFrame().inBackground);
}

TEST_F(DesktopInputTest, TheWheelPinchesAroundThePointerByItsNotches) {
  for (const float notchesPerFrame : {1 / 8.f, -0.5f, 0.5f}) {
    constexpr int kFramesOfTurning = 40;
    float zoom = 1;
    std::vector<Touch> touches;
    for (int frame = 0; frame < 2 * kFramesOfTurning; ++frame) {
      // The wheel turns for the first 40 frames, and the other 40 give the pinch time to finish
      // and lift its fingers.
      if (frame < kFramesOfTurning) Wheel(notchesPerFrame);
      touches = input.NextFrame().touches;
      if (touches.empty()) continue;
      ASSERT_EQ(touches.size(), 2u);
      const Vec2 first = touches[0].position, second = touches[1].position;
      // The pointer at 100,50 is 200,100 in pixels, and the middle of the two fingers must stay
      // there.
      EXPECT_LT(glm::distance((first + second) / 2.f, Vec2(200, 100)), 0.01f);
      // Taking off each finger's movement gives the distance of the frame before, so the ratio is
      // this frame's zoom.
      zoom *= glm::distance(first, second) / glm::distance(first - touches[0].movement, second - touches[1].movement);
    }
    // The logarithm turns the total zoom back into notches: 40 frames of 1/8 must come to 5, and
    // 40 of -0.5 to -20.
    EXPECT_NEAR(std::log(zoom) / std::log(WheelPinch::kZoomPerNotch), notchesPerFrame * kFramesOfTurning, 0.01);
    EXPECT_TRUE(touches.empty());
  }
}

TEST_F(DesktopInputTest, TheWheelIsIgnoredDuringADrag) {
  Button(SDL_MOUSEBUTTONDOWN, 1, 1);
  Wheel(1);
  Button(SDL_MOUSEBUTTONUP, 1, 1);
  // The empty third frame shows that the notch was dropped and not kept until the button was
  // released.
  EXPECT_THAT(Frames(3), ElementsAre("0 began 2,2", "0 ended 2,2", ""));
}

TEST_F(DesktopInputTest, AHeldEscapeIsOneBack) {
  // SDL marks the key-downs of a held key with a repeat of 1, and these must not count as another
  // back.
  for (const Uint8 repeat : {0, 1}) {
    Send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_EQ(input.NextFrame().backPressed, !repeat);
  }
}

TEST(DesktopWindow, CanBeDrawnToItsFarCornerAtEverySize) {
  DesktopWindow window({.size = {320, 200}});
  for (const glm::ivec2 size : {glm::ivec2(900, 700), glm::ivec2(200, 800)}) {
    window.Resize(size);
    EXPECT_FALSE(window.Poll().quitRequested);
    ASSERT_EQ(window.DrawableSize(), size);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    std::array<GLubyte, 4> pixel{};
    // Read before Swap, after which the back buffer's content is undefined. `pixel` starts as
    // zeros, so a read that writes nothing cannot pass.
    glReadPixels(size.x - 1, size.y - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    EXPECT_THAT(pixel, ElementsAre(0, 255, 0, 255));
    window.Swap();
  }
}

TEST(DesktopWindow, SignalsAskToQuitEvenIfTheParentIgnoredThem) {
  for (const int signal : {SIGTERM, SIGINT}) {
    // An ignored signal stays ignored in a program that its parent starts, so the window has to
    // install its own handler over that.
    std::signal(signal, SIG_IGN);
    DesktopWindow window({.size = {64, 64}});
    EXPECT_FALSE(window.Poll().quitRequested);
    std::raise(signal);
    EXPECT_TRUE(window.Poll().quitRequested);
  }
}

}  // namespace
}  // namespace pallidora
