/*
 * Picks a slanted line past the camera and moves a scene object along it.
 */
#include "events/campaigns/sky_flight.h"

#include "engine/base/random.h"
#include "engine/world/camera.h"

namespace pallidora {

SkyFlight SkyFlight::OverCamera() {
  constexpr float kSkyDepth = -10;
  constexpr float kMiddleOfMap = 20;
  constexpr float kFarLeft = -30;
  constexpr float kFarRight = 70;
  const Vec3 camera = Camera::Main().Position();
  const float passY = camera.y + Random::Range(-5, 5);
  // Starts from the farther side: a camera at x 25 gives -30, which is 55 across. The distance is
  // at least 50, so Launch can divide by way.x.
  return {.StartPos = {camera.x > kMiddleOfMap ? kFarLeft : kFarRight, passY + Random::Range(-30, 30), kSkyDepth},
          .EndPos = {camera.x, passY, kSkyDepth}};
}

void SkyFlight::Launch(SceneObject& flyer) const {
  const Vec3 way = EndPos - StartPos;
  flyer.SetPosition(StartPos);
  flyer.SetScale({way.x > 0 ? -1 : 1, 1});
  // The mirroring above settles left or right, so the slope is enough: a climb of 45 degrees gives
  // 45 to the right and -45 to the left.
  flyer.SetRotation(glm::degrees(std::atan(way.y / way.x)));
}

// Only the direction is used, so a flyer goes on past EndPos. The two points must differ.
void SkyFlight::Move(SceneObject& flyer, float distance) const {
  flyer.SetPosition(flyer.Position() + glm::normalize(EndPos - StartPos) * distance);
}

}  // namespace pallidora
