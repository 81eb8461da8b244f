/*
 * Plays a looping clip while enabled, and sets its volume from the camera's distance on each
 * update.
 */
#include "events/visitors/ambient_sound.h"

#include "core/player/player.h"
#include "engine/templates/template_binder.h"
#include "engine/world/camera.h"

namespace pallidora {

PALLIDORA_COMPONENT(AmbientSound);

void AmbientSound::Bind(TemplateBinder& bind) { bind.Required("clip", clip); }

void AmbientSound::OnEnable() {
  source.emplace(clip);
  source->loop = true;
  // Silent until Update has measured the distance.
  source->volume = 0;
  FollowSoundSetting();
  source->Play();
}

void AmbientSound::FollowSoundSetting() {
  // A disabled sound has no source, and takes the setting up in OnEnable instead.
  if (source) source->enabled = Player::Data().isSEOn;
}

void AmbientSound::Update() {
  constexpr float kReach = 10;
  const float distance = glm::distance(Vec2{Object().Position()}, Vec2{Camera::Main().Position()});
  // At distance 4 the volume is 0.6; from 10 on it stays at zero.
  source->volume = std::max(0.f, 1 - distance / kReach);
}

}  // namespace pallidora
