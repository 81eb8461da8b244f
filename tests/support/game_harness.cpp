/*
 * Drives the application frame by frame on a manual clock and a fake platform. Input helpers turn
 * taps, drags and pinches into a series of touch frames; Frame moves the clock and hands over to
 * RunFrame, which updates the application, draws if asked, and calls afterFrame. PrepareSave works
 * without the application: it plays the rules in a temporary scene and leaves a save for Launch or
 * Resume to start from. Launch must come before the calls that run frames, since it creates the
 * application they update. What cannot be done throws std::runtime_error.
 */
#include "support/game_harness.h"

#include "app/application.h"
#include "app/frame_pacing.h"
#include "core/planet.h"
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/base/files.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "map/camera/move_camera.h"
#include "platform/desktop/desktop_window.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

// A GL context is slow to make, so all runs of one process share a window.
DesktopWindow& Window() {
  static DesktopWindow window;
  return window;
}

template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

InputFrame OneFinger(TouchPhase phase, Vec2 position, Vec2 movement = {0, 0}) {
  return {.touches = {{0, phase, position, movement}}};
}

// Searches depth first and from the last child to the first, so a later sibling wins over an
// earlier one. A matching child uses up the first name of the path, and any other passes the whole
// path down, so "Store/close" finds a "close" at any depth below "Store". An inactive child hides
// all beneath it.
SceneObject* FindShown(const SceneObject& within, std::string_view path) {
  const size_t slash = path.find('/');
  for (int i = within.ChildCount() - 1; i >= 0; --i) {
    SceneObject& child = within.Child(i);
    if (!child.IsActive()) continue;
    const bool matches = child.Name() == path.substr(0, slash);
    if (matches && slash == path.npos) return &child;
    if (SceneObject* found = FindShown(child, matches ? path.substr(slash + 1) : path)) return found;
  }
  return nullptr;
}

}  // namespace

GameHarness::GameHarness() = default;

GameHarness::~GameHarness() = default;

void GameHarness::PrepareSave(const std::function<void()>& shape) {
  platform.preferences.SetInt(GlobalDefine::TermOfUseSaveName, 1);
  {
    // The scene lives in this block so that it is gone before EndProcess is called.
    Scene scene(clock, seed);
    AssemblePlanet();
    for (int frame = 0; !GameController::Instance()->IsInGameplay(); ++frame) {
      if (frame == 1000) Fail("the rules never reach gameplay");
      platform.Pump();
      scene.Step(0.1f);
    }
    Player& player = *Player::Instance();
    player.GameUpdate(1);
    WeatherManager::SetCurrentWeather(WeatherType::SUNNY);
    if (shape) shape();
    // Lets the rules act once on what shape changed before the state is saved.
    player.GameUpdate(1);
    // The loop above steps the scene but not the clock, so the save is stamped with the time at
    // which the harness stands.
    Player::Data().GameTime = clock.Now();
    player.SaveRecord();
    platform.FinishRequests();
  }
  platform.EndProcess();
}

void GameHarness::Launch() {
  Window();
  application = std::make_unique<Application>(clock, seed, display, AudioOutput::Silent);
  Frame();
}

void GameHarness::Resume() {
  Launch();
  for (int frame = 0; !GameController::Instance()->IsInGameplay() || UI().isLoadingOpened(); ++frame) {
    if (frame == 1000) Fail("the game never finishes loading");
    Frame({}, GameController::Instance()->IsInGameplay() ? 0.05f : 0.5f);
  }
  Frames(20);  // The smoothed frame rate recovers from those long frames.
}

void GameHarness::StartPlaying(const std::function<void()>& shape) {
  PrepareSave(shape);
  Resume();
}

void GameHarness::Quit() {
  application->Quit();
  application.reset();
  platform.EndProcess();
}

void GameHarness::Kill() {
  application.reset();
  platform.EndProcess();
}

void GameHarness::Restart(Duration away) {
  Quit();
  clock.Advance(away);
  Resume();
}

void GameHarness::Frame(InputFrame input, float seconds) {
  clock.Advance(FromSeconds(seconds));
  RunFrame(std::move(input), seconds);
}

void GameHarness::RunFrame(InputFrame input, float seconds) {
  FitWindow();
  // When Update returns false, the frame ends here, with no drawing, no EndFrame and no
  // afterFrame.
  if (!application->Update(std::move(input), display, seconds)) return;
  if (drawsEveryFrame) application->Draw();
  application->EndFrame();
  if (afterFrame) afterFrame();
}

void GameHarness::FitWindow() {
  if (Window().DrawableSize() != glm::ivec2(display.size)) Window().Resize(display.size);
}

void GameHarness::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void GameHarness::RunFor(float seconds, float secondsPerFrame) {
  // Rounds to whole frames: 0.4 s at 1/30 s gives 12, where cutting off could lose one to float
  // error.
  for (long left = std::lround(seconds / secondsPerFrame); left > 0; --left) Frame({}, secondsPerFrame);
}

void GameHarness::RunUntil(const std::function<bool()>& isDone, float mostSeconds) {
  // The condition is tested before the limit and before the first frame, so one that already holds
  // costs no frame, and a limit of 0 still allows one.
  for (float waited = 0; !isDone(); waited += kFrameSeconds) {
    if (waited > mostSeconds) Fail("still waiting after {} s", mostSeconds);
    Frame();
  }
}

void GameHarness::Minimise(Duration away) {
  Frame({.inBackground = true});
  clock.Advance(away);
  Frame();
}

void GameHarness::Freeze(float seconds) {
  FramePacing pacing(clock);
  clock.Advance(FromSeconds(seconds));
  const FramePacing::Step step = pacing.Next(seconds);
  // The clock has already moved by the whole delay, so this calls RunFrame; Frame would add the
  // step to it again.
  RunFrame({.inBackground = step.isStay}, step.seconds);
}

void GameHarness::Resize(Vec2 pixels) { display = {pixels, Rect::FromCorners({0, 0}, pixels)}; }

SceneObject* GameHarness::Find(std::string_view path) const { return FindShown(Canvas::Main().Object(), path); }

std::string GameHarness::TextOf(std::string_view path) const {
  const SceneObject* part = Find(path);
  const Label* label = part ? part->FindInChildren<Label>() : nullptr;
  if (!label) Fail("no text is shown in \"{}\"", path);
  return label->GetText();
}

void GameHarness::Tap(std::string_view path) {
  RunFor(0.4f, 1.f / 30);
  const SceneObject* part = Find(path);
  if (!part) Fail("\"{}\" is not shown", path);
  Tap(*part);
}

void GameHarness::Tap(const SceneObject& widget) {
  const Vec2 point = widget.Position();
  const Widget* touched = Canvas::Area().Contains(point) ? Canvas::Main().WidgetAt(point) : nullptr;
  if (!touched) Fail("{} cannot be reached", widget.Path());
  const Button* button = touched->Object().FindInParents<Button>();
  // The hit counts if it lies within the widget, or if the widget lies within the button found
  // above the hit: a label may be tapped through its button.
  if (!touched->Object().IsWithin(widget) && !(button && widget.IsWithin(button->Object()))) {
    Fail("{} is covered by {}", widget.Path(), touched->Object().Path());
  }
  TapScreen(Canvas::ToScreen(point));
}

void GameHarness::TapScreen(Vec2 pixel, float holdSeconds) {
  Frame(OneFinger(TouchPhase::Began, pixel));
  for (float held = 0; held < holdSeconds; held += kFrameSeconds) Frame(OneFinger(TouchPhase::Stationary, pixel));
  Frame(OneFinger(TouchPhase::Ended, pixel));
  Frame();
}

void GameHarness::TapWorld(Vec2 point, float holdSeconds) {
  const Vec2 onCanvas = Canvas::FromWorld(point);
  if (!Canvas::Area().Contains(onCanvas)) Fail("({}, {}) is out of view", point.x, point.y);
  if (const Widget* cover = Canvas::Main().WidgetAt(onCanvas)) {
    Fail("({}, {}) is covered by {}", point.x, point.y, cover->Object().Path());
  }
  TapScreen(Canvas::ToScreen(onCanvas), holdSeconds);
}

void GameHarness::Drag(Vec2 fromPixel, Vec2 toPixel, float seconds) {
  // At least one step, or a drag shorter than a frame would divide by zero: 0.01 s gives 0.6, cut
  // to 0.
  const int steps = std::max(1, static_cast<int>(seconds / kFrameSeconds));
  const Vec2 step = (toPixel - fromPixel) / static_cast<float>(steps);
  Frame(OneFinger(TouchPhase::Began, fromPixel));
  for (int i = 1; i <= steps; ++i) Frame(OneFinger(TouchPhase::Moved, fromPixel + step * static_cast<float>(i), step));
  Frame(OneFinger(TouchPhase::Ended, toPixel));
  Frame();
}

void GameHarness::Pinch(Vec2 centerPixel, float fromSpread, float toSpread, float seconds) {
  const int steps = std::max(1, static_cast<int>(seconds / kFrameSeconds));
  const float step = (toSpread - fromSpread) / static_cast<float>(steps);
  // Each finger stands half the spread from the centre and moves half the widening, in opposite
  // directions: going from 100 to 220 in 12 steps adds 10 a frame, 5 for each finger.
  const auto fingers = [&](TouchPhase phase, float spread, float widening) {
    const Vec2 offset{spread / 2, 0}, movement{widening / 2, 0};
    Frame({.touches = {{0, phase, centerPixel - offset, -movement}, {1, phase, centerPixel + offset, movement}}});
  };
  fingers(TouchPhase::Began, fromSpread, 0);
  for (int i = 1; i <= steps; ++i) fingers(TouchPhase::Moved, fromSpread + step * static_cast<float>(i), step);
  fingers(TouchPhase::Ended, toSpread, 0);
  Frame();
}

void GameHarness::PressBack() { Frame({.backPressed = true}); }

void GameHarness::LookAt(Vec2 point, float size) {
  MoveCamera::Instance()->JumpTo(point, size > 0 ? size : Camera::Main().size);
  Frame();
}

Bitmap GameHarness::Screenshot() {
  FitWindow();
  // Updates with zero seconds and leaves the clock alone, so a picture lets no clock time pass.
  // The capture comes before EndFrame closes the frame.
  application->Update({}, display, 0);
  Bitmap picture = Engine::Current().CaptureScreen();
  application->EndFrame();
  if (afterFrame) afterFrame();
  return picture;
}

void GameHarness::SaveScreenshot(const std::filesystem::path& file) {
  const std::vector<std::uint8_t> png = Screenshot().EncodePng();
  if (!WriteFileAtomically(file, {reinterpret_cast<const char*>(png.data()), png.size()})) {
    Fail("cannot write {}", file.string());
  }
}

}  // namespace pallidora
