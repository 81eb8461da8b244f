/*
 * Gives the item bag the presenter through which its rules reach the screen, and celebrates an
 * upgraded windmill on the map with the guide, the camera and a sound.
 */
#include "app/screen_item_use_presenter.h"
#include "app/wiring.h"
#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "engine/animation/animator.h"
#include "map/audio/audio_manager.h"
#include "map/camera/move_camera.h"
#include "map/cloud/cloud_manager.h"

namespace pallidora {
namespace {

void PlayWindmillUpgradeEffect() {
  constexpr Vec3 kAboveWindmill{6.75f, 3.5f, CloudManager::kDepth};
  constexpr float kSeconds = 1.5f, kCameraSize = 3.4f;
  CloudManager& cloud = *CloudManager::Instance();
  cloud.MoveTo(kAboveWindmill, kSeconds, /*curve=*/true);
  // The camera is given the same 1.5 seconds as the guide's flight and aims at the guide, not at
  // the windmill.
  MoveCamera::Instance()->CameraFocus(cloud.CloudObject->Object(), kCameraSize, kSeconds);
  cloud.SetEmotion(CloudEmotion::YeahPose);
  cloud.playSmokeEffect();
  AudioManager::Instance()->PlayWindmillLevelUpSoundEffect();
}

}  // namespace

void WireItems() {
  ItemBagManager::Instance()->presenter = std::make_unique<ScreenItemUsePresenter>();
  Player::Instance()->WindmillUpgraded.Connect(CloudManager::Instance(), PlayWindmillUpgradeEffect);
}

}  // namespace pallidora
