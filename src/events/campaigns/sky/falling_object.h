#pragma once

#include "engine/scene/component.h"
#include "engine/templates/template.h"

namespace pallidora {

// The pixel columns at which a fall enters and leaves the screen.
struct FallColumns {
  // A start near the middle is pushed outward, and the end is drawn from the other half.
  static FallColumns From(int drawnStart, int screenWidth);

  int start = 0;
  int end = 0;
};

// Something that falls slantwise across the screen and pays when it is pressed. It is drawn flying down to the left.
class FallingObject : public Component {
 public:
  // Makes one above the screen, at a whole speed within the bounds.
  static SceneObject& Drop(const Template& prefab, SceneObject& parent, int slowest, int fastest);
  void Init(float unitsPerSecond, Vec3 end);

  void Bind(TemplateBinder& bind) override;

 private:
  virtual void Pay() = 0;
  void Update() override;
  void OnPress();

  float speed = 0;
  Vec3 endPosition{0, 0, 0};
};

}  // namespace pallidora
