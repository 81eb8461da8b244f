/*
 * Update works in two steps: FollowFingers and FollowFocus decide where the view should be, in
 * targetPosition and targetSize, and Ease brings the camera there over several frames. cameraDirty
 * says that there is still a way to go. The focus calls only set up state for FollowFocus or a new
 * target, while JumpTo moves camera and targets at once. A shake runs beside this as a sequence
 * and touches only the pose, so it does not disturb the easing.
 */
#include "map/camera/move_camera.h"

#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/input/input.h"
#include "engine/templates/template_binder.h"
#include "engine/world/camera.h"

namespace pallidora {
namespace {

constexpr float cameraMinSize = 2;

struct ZoomLimit {
  float BounceCameraMaxSize;  // while a finger is down
  float cameraMaxSize;
};

// A wider view has more to draw.
ZoomLimit CurrentZoomLimit() {
  switch (Player::Data().graphicLevel) {
    case GraphicLevel::Low:
      return {8, 5};
    case GraphicLevel::Medium:
      return {9, 6};
    default:
      return {11, 8};
  }
}

// The nearest centre at which the view lies within the bounds. Bounds too small for the view are kept in its middle.
Vec2 KeepInside(const Rect& bounds, Vec2 centre, Vec2 viewSize) {
  // `play` is how far the centre may stray from the middle. Bounds 20 wide and a view of 12 leave
  // 4 to each side; a view of 24 would give -2, which becomes 0, as clamp needs its lower limit
  // not to exceed the upper one.
  const Vec2 play = glm::max((bounds.Size() - viewSize) / 2.f, 0.f);
  return glm::clamp(centre, bounds.Center() - play, bounds.Center() + play);
}

Vec3 RandomPointInUnitSphere() {
  // Points in the corners of the cube are drawn again, so a jolt is never longer than shakeAmount.
  while (true) {
    const Vec3 point{Random::Range(-1, 1), Random::Range(-1, 1), Random::Range(-1, 1)};
    if (glm::length(point) <= 1) return point;
  }
}

}  // namespace

PALLIDORA_COMPONENT(MoveCamera);

void MoveCamera::Bind(TemplateBinder& bind) {
  bind.Required("bounds", restingBounds);
  bind.Required("bounce-bounds", bounceBounds);
}

// Takes the targets from where the camera stands; otherwise the first easing would set off for the
// origin and a size of 0.
void MoveCamera::Start() { JumpTo(Object().LocalPosition(), Get<Camera>().size); }

void MoveCamera::JumpTo(Vec2 point, float size) {
  Object().SetLocalPosition(targetPosition = point);
  Get<Camera>().size = targetSize = size;
  cameraDirty = false;
}

void MoveCamera::Update() {
  const GameController& game = *GameController::Instance();
  // Easing stops here too, so a view on its way halts until control comes back.
  if (StopControl || !game.IsInGameplay()) return;
  // Under ECS_CoverNormalUI the fingers are ignored, yet a focus is still followed and the view
  // still eases.
  if (const ControlState mode = game.CurrentControlState(); mode != ControlState::ECS_CoverNormalUI) {
    if (Input::Current().IsFingerOverUI() && mode != ControlState::ECS_Snapshot) return;
    FollowFingers();
  }
  // After the fingers, so that the followed object has the last word on the target, even outside
  // the bounds.
  if (focusTarget) FollowFocus();
  if (cameraDirty) Ease();
}

// Runs without a touch as well: that is what draws a view dragged into the bounce bounds back to
// the resting ones. A size pinched to 11 at the default graphic level likewise returns to 8 once
// the fingers are gone.
void MoveCamera::FollowFingers() {
  const std::span<const Touch> touches = Input::Current().Touches();
  // A single touch that has just ended counts as lifted, so the way back begins in the same frame.
  const bool isTouching = touches.size() > 1 || (touches.size() == 1 && touches[0].phase != TouchPhase::Ended);
  const Vec2 wanted = targetPosition + ApplyGesture();
  const Vec2 allowed = KeepInside(isTouching ? bounceBounds : restingBounds, wanted, Camera::Main().Visible().Size());
  if (!isTouching) targetSize = std::clamp(targetSize, cameraMinSize, CurrentZoomLimit().cameraMaxSize);
  // Adds the movement left after the bounds have been applied, so pushing against an edge does not
  // build up an offset.
  if (isOffsetAvailable) focusOffset += allowed - targetPosition;
  targetPosition = allowed;
  cameraDirty = true;
}

// Zooms by a pinch, and gives the way that the fingers have panned the view in this frame.
Vec2 MoveCamera::ApplyGesture() {
  const std::span<const Touch> touches = Input::Current().Touches();
  Vec2 pixels{0, 0};
  if (touches.size() == 2 && (touches[0].phase == TouchPhase::Moved || touches[1].phase == TouchPhase::Began)) {
    const Vec2 gap = touches[1].position - touches[0].position;
    const float spread = glm::length(gap);
    // Undoes this frame's movement of both fingers. If they are 200 pixels apart and the second
    // has just moved 50 outwards, they were 150 apart, and a size of 8 becomes 8 * 150 / 200 = 6:
    // spreading the fingers zooms in.
    const float earlierSpread = glm::length(gap - touches[1].movement + touches[0].movement);
    if (spread > 0 && earlierSpread > 0) {
      targetSize =
          std::clamp(targetSize * earlierSpread / spread, cameraMinSize, CurrentZoomLimit().BounceCameraMaxSize);
    }
    // The mean of both movements, so fingers that part evenly zoom without panning.
    pixels = (touches[0].movement + touches[1].movement) / 2.f;
  } else if (touches.size() == 1 && touches[0].phase == TouchPhase::Moved) {
    pixels = touches[0].movement;
  }
  // Start minus end, because the view has to move against the fingers for the map to stay under
  // them.
  return Camera::Main().ScreenToWorld({0, 0}) - Camera::Main().ScreenToWorld(pixels);
}

void MoveCamera::Ease() {
  constexpr float kSharePerFrame = 1.f / 6;
  constexpr float kNearEnough = 0.02f;
  constexpr float kSizeNearEnough = 0.1f;
  Camera& camera = Camera::Main();
  const Vec2 position = glm::mix(Vec2{Object().LocalPosition()}, targetPosition, kSharePerFrame);
  Object().SetLocalPosition(position);
  camera.size = glm::mix(camera.size, targetSize, kSharePerFrame);
  // Each frame covers a sixth of what is left, from 6 units to 5 and so on, which never quite
  // arrives. Once both position and size are near, JumpTo sets the exact values and clears
  // cameraDirty.
  if (glm::distance(position, targetPosition) < kNearEnough && std::abs(camera.size - targetSize) < kSizeNearEnough) {
    JumpTo(targetPosition, targetSize);
  }
}

void MoveCamera::CameraFocus(SceneObject& target, float cameraSize, float duration) {
  BeginTimedFocus(cameraSize, duration);
  focusTarget = target;
}

void MoveCamera::CameraFocus(Vec2 pos, float cameraSize, float duration) {
  BeginTimedFocus(cameraSize, duration);
  focusTarget = nullptr;
  targetPosition = pos;
  cameraDirty = true;
}

void MoveCamera::CameraFocus(SceneObject& target, bool offsetAvailable) {
  // Clears the time and size of an earlier timed focus, which would otherwise end this one or
  // force its zoom.
  CancelFocus();
  focusTarget = target;
  isOffsetAvailable = offsetAvailable;
  focusOffset = {0, 0};
}

void MoveCamera::BeginTimedFocus(float cameraSize, float duration) {
  foucsTimer = duration;
  isFoucsTime = true;
  if (cameraSize > 0) {
    foucsSize = cameraSize;
    isFoucsSize = true;
  }
  isOffsetAvailable = false;
  focusOffset = {0, 0};
}

void MoveCamera::CancelFocus() {
  foucsTimer = 0;
  focusTarget = nullptr;
  isFoucsTime = isFoucsSize = false;
}

void MoveCamera::FollowFocus() {
  // Dragged this many sizes off the object, the view lets go of it.
  constexpr float kLeash = 4 / 3.4f;
  // Set anew each frame, so a pinch cannot change the zoom during such a focus.
  if (isFoucsSize) targetSize = foucsSize;
  targetPosition = Vec2{focusTarget->Position()} + focusOffset;
  cameraDirty = true;
  const bool isTimeUp = isFoucsTime && (foucsTimer -= FrameTime()) <= 0;
  // At a size of 5 the view lets go beyond about 5.9 units. The target stays where it was just
  // set, and the easing goes on towards it.
  if (isTimeUp || glm::length(focusOffset) > kLeash * Camera::Main().size) CancelFocus();
}

void MoveCamera::ShakeCamera(float amount, float duration, bool isSmooth) {
  // The start values become the new sums, so the strength fades from there: with 2 degrees left,
  // adding 1 starts again from 3. A running Shake picks this up, so no second one is started.
  startAmount = shakeAmount += amount;
  startDuration = shakeDuration += duration;
  smooth = isSmooth;
  if (!isShaking) Run(Shake());
}

Sequence MoveCamera::Shake() {
  constexpr float kShortestShake = 0.01f;
  constexpr float smoothAmount = 5;
  isShaking = true;
  for (Vec2 tilt{0, 0}; shakeDuration > kShortestShake;) {
    const Vec2 jolt = Vec2{RandomPointInUnitSphere()} * shakeAmount;
    // The strength follows the share of the duration left: at half of startDuration it is half of
    // startAmount.
    shakeAmount = startAmount * shakeDuration / startDuration;
    // Takes off a share of what is left, so the shake dies away ever more slowly. The limit of 1
    // keeps a very long frame from making the duration negative.
    shakeDuration -= shakeDuration * std::min(FrameTime(), 1.f);
    tilt = smooth ? glm::mix(tilt, jolt, std::min(FrameTime() * smoothAmount, 1.f)) : jolt;
    // Tilting the camera sweeps its view across the map far below.
    Object().SetPose({.offset = glm::tan(glm::radians(tilt)) * Object().LocalPosition().z});
    co_await NextFrame{};
  }
  EndShake();
}

void MoveCamera::EndShake() {
  // Reached from both the end of Shake and OnDisable; the exchange resets the pose once, and only
  // if a shake was on.
  if (std::exchange(isShaking, false)) Object().SetPose({});
}

}  // namespace pallidora
