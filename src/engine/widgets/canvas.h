#pragma once

#include "engine/input/input_frame.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"

namespace pallidora {

// The root of the interface. It covers the screen, scaled so that the reference size just fits; canvas units count
// from the top left corner, y down.
class Canvas final : public Widget {
 public:
  static constexpr Vec2 kReferenceSize{1334, 750};

  static Canvas& Main();
  static bool HasMain();

  static float PixelsPerUnit();
  static Rect Area();
  static Vec2 FromScreen(Vec2 pixel) { return pixel / PixelsPerUnit(); }
  static Vec2 ToScreen(Vec2 point) { return point * PixelsPerUnit(); }
  // Where a point of the map is seen.
  static Vec2 FromWorld(Vec2 point);

  // Runs every frame before drawing; call it to have sizes and positions sooner.
  void LayOut();
  void Paint(DrawList& list) const;
  // The frontmost widget that takes a touch at this point.
  Widget* WidgetAt(Vec2 point) const;
  void Deliver(const InputFrame& frame);

  // Any button, just before it acts.
  Signal<> ButtonClicked;

 private:
  void OnCreate() override;
  void Press(Vec2 point);
  void Move(Vec2 point, Vec2 movement);
  void Release(bool clicks);

  Handle<Button> pressedButton;
  Handle<ScrollView> pressedScroll;
  Vec2 pressPoint{0, 0};
  bool isOnButton = false;
  bool isScrolling = false;
};

}  // namespace pallidora
