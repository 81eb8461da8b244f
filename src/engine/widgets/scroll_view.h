#pragma once

#include "engine/widgets/widget.h"

namespace pallidora {

// A clipped window onto its one child, which a finger drags along one axis.
class ScrollView final : public Widget {
 public:
  ScrollView() { clips = true; }

  // 0 is horizontal, 1 vertical.
  int Axis() const { return axis; }
  Widget& Content() const { return Object().Child(0).Get<Widget>(); }
  // How far the content has moved out at the left or the top.
  float Offset() const { return -Content().Object().LocalPosition()[axis]; }
  void SetOffset(float offset);
  float MaxOffset() const;
  // Scrolls, once the layout is known, until `item` is as near the middle as it can be.
  void Reveal(SceneObject& item) { toReveal = item; }

  // For the canvas.
  void Press();
  void Drag(float distance);
  void Release();
  void Wheel(float notches);

  bool TakesTouches() const override { return true; }
  void Bind(TemplateBinder& bind) override;

  Signal<> Pressed;
  Signal<> Released;
  // Towards the end (1) or the start (-1); a view that does not coast leaves the wheel to its listener.
  Signal<int> WheelTurned;

 private:
  void Update() override;
  void OnDisable() override;
  Vec2 MeasureContent(Vec2 room) override;
  void PlaceContent(const Rect& area) override;

  int axis = 1;
  // Glides on after a release and springs back from past the ends.
  bool coasts = true;
  bool isHeld = false;
  float velocity = 0;
  float draggedThisFrame = 0;
  Handle<SceneObject> toReveal;
};

}  // namespace pallidora
