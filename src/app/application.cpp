#include "app/application.h"

#include "app/wiring.h"
#include "core/planet.h"
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/templates/template.h"
#include "platform/platform.h"
#include "services/photo/ui_camera_layout_controllr.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

// The game may end in the background with no further word, so what is on screen and not yet stored goes into the
// save that is made on the way there, or on the way out.
void KeepWhatIsOnScreen() {
  if (auto* photoMode = UI().Find<UICameraLayoutControllr>(UITAG::CameraLayout)) photoMode->KeepPhoto();
}

}  // namespace

Application::Application(const Clock& clock, std::uint32_t seed, const Display& display, AudioOutput audioOutput)
    : engine(clock, seed, display, audioOutput) {
  AssemblePlanet();
  Template("Scene/Main").Instantiate(Scene::Current().Root());
  WireLayers();
}

bool Application::Update(InputFrame input, const Display& display, float seconds) {
  Platform::Current().Pump(seconds);
  if (std::exchange(inBackground, input.inBackground) != input.inBackground) {
    if (inBackground) KeepWhatIsOnScreen();
    engine.SetPaused(inBackground);
  }
  if (!inBackground) engine.Update(std::move(input), display, seconds);
  return !inBackground;
}

void Application::Draw() {
  // The start-up mask covers the first frame, so the player need not wait for the map's shaders and pictures.
  if (Scene::Current().FrameCount() == 1) return engine.DrawCanvasAlone();
  engine.Draw();
}

void Application::Quit() {
  Platform& platform = Platform::Current();
  platform.FinishRequests();  // A cloud write still in flight would make the last save skip the cloud.
  // In the background the game was saved on the way there, and the time since is still to be caught up.
  if (!inBackground) {
    KeepWhatIsOnScreen();
    if (GameController::Instance()->IsInGameplay()) Player::Instance()->SaveRecord();
  }
  platform.FinishRequests();
}

}  // namespace pallidora
