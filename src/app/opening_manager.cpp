/*
 * Plays the film that a new player sees and then hands the camera back. PlayOpening hides the map
 * and starts the animation, which reaches PlaySound, RevealMap and StartColourFade through the
 * names bound here. The fade ends by raising isFadeOutEnd, the flag by which the start-up
 * presenter knows that the film is over. DestroyOpening puts the map, the camera and the skip
 * button back as play needs them.
 */
#include "app/opening_manager.h"

#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/templates/template_binder.h"
#include "engine/world/camera.h"
#include "map/camera/move_camera.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

constexpr Vec2 kFirstView{6.579f, 3.49f};
constexpr float kSecondsPerLut = 0.2f;
constexpr float kVignette = 0.5f;

}  // namespace

PALLIDORA_COMPONENT(OpeningManager);

void OpeningManager::Bind(TemplateBinder& bind) {
  bind.Required("luts", _luts);
  bind.Action("PlaySound", &OpeningManager::PlaySound);
  bind.Action("RevealMap", &OpeningManager::RevealMap);
  bind.Action("StartColourFade", &OpeningManager::StartColourFade);
}

void OpeningManager::PlayOpening() {
  // The clock has not started, and the tiles would be revealed without their ground.
  for (TileGround* tile : Player::Instance()->GetAllTileGround()) tile->changeGround();
  Player::Instance()->_WorldMap->SetActive(false);
  MoveCamera::Instance()->JumpTo(kFirstView, Camera::Main().size);
  Get<Animator>().SetTrigger("PlayOpening");
  UI().ShowSkipButton();
  UI().OpeningSkipped.Connect(this, [] { GameController::Instance()->AfterOpening(); });
}

void OpeningManager::PlaySound(const std::string& clip) {
  sound.SetClip(clip);
  sound.Play();
}

void OpeningManager::RevealMap() {
  Player::Instance()->_WorldMap->SetActive(true);
  // The fade begins with this same first picture, so the list must not be empty.
  Camera::Main().grading = _luts.front();
  Camera::Main().vignette = kVignette;
}

Sequence OpeningManager::FadeColoursIn() {
  Camera& camera = Camera::Main();
  for (const SpriteRef& lut : _luts) {
    camera.grading = lut;
    // Equal shares bring the vignette to about zero at the last picture: with five, each step
    // takes off 0.1, from 0.5 down by way of 0.4.
    camera.vignette -= kVignette / static_cast<float>(_luts.size());
    co_await Seconds(kSecondsPerLut);
  }
  isFadeOutEnd = true;
}

void OpeningManager::DestroyOpening() {
  Player& player = *Player::Instance();
  // The film may be ended before RevealMap has run, with the map still hidden.
  player._WorldMap->SetActive(true);
  player.LookChanged.Emit(player.CurrentLook());  // The grading is the weather's again.
  // A fade cut short leaves a part of the vignette, and repeated subtraction may leave a trace of
  // it.
  Camera::Main().vignette = 0;
  UI().RemoveSkipButton();
  Object().Destroy();
}

}  // namespace pallidora
