#pragma once

#include "foundation/singleton.h"

namespace pallidora {

// Steers the main camera in gameplay: one finger pans, two pinch, and the view eases after them. It can also follow an
// object and shake. Sizes are half the height of the view.
class MoveCamera final : public Singleton<MoveCamera> {
 public:
  // Follows the object for a while; a size of 0 keeps the zoom.
  void CameraFocus(SceneObject& target, float cameraSize, float duration);
  // Eases to the point at the present zoom: size and duration count only while an object is followed.
  void CameraFocus(Vec2 pos, float cameraSize, float duration);
  // Follows the object until told otherwise; with `offsetAvailable` the player may drag the view off it.
  void CameraFocus(SceneObject& target, bool offsetAvailable);
  void setOffsetAvailable(bool offsetAvailable) { isOffsetAvailable = offsetAvailable; }
  bool isFocus() const { return static_cast<bool>(focusTarget); }
  void CancelFocus();
  // Without easing.
  void JumpTo(Vec2 point, float size);
  // `amount` is in degrees. It and the duration add to what is left of an earlier shake.
  void ShakeCamera(float amount, float duration, bool isSmooth);

  void Bind(TemplateBinder& bind) override;

  bool StopControl = false;
  Vec2 targetPosition{0, 0};
  float targetSize = 0;

 private:
  void Start() override;
  void Update() override;
  void OnDisable() override { EndShake(); }

  void FollowFingers();
  Vec2 ApplyGesture();
  void BeginTimedFocus(float cameraSize, float duration);
  void FollowFocus();
  void Ease();
  Sequence Shake();
  void EndShake();

  // The view stays in the one at rest, and may be dragged as far as the other.
  Rect restingBounds, bounceBounds;
  bool cameraDirty = false;

  Handle<SceneObject> focusTarget;
  float foucsTimer = 0, foucsSize = 0;
  bool isFoucsTime = false, isFoucsSize = false, isOffsetAvailable = false;
  Vec2 focusOffset{0, 0};

  float shakeAmount = 0, shakeDuration = 0, startAmount = 0, startDuration = 0;
  bool isShaking = false, smooth = false;
};

}  // namespace pallidora
