/*
 * Shifts a group sideways by the screen's unsafe margin whenever it is enabled, starting from the
 * rest position that Bind saved.
 */
#include "engine/templates/template_binder.h"
#include "engine/widgets/canvas.h"
#include "engine/world/display.h"

namespace pallidora {
namespace {

// Moves a group at the screen's edge out from under a notch.
class NotchAdjustment final : public Component {
 public:
  void Bind(TemplateBinder& bind) override {
    bind.Value("left-shift", LeftShift);
    bind.Value("right-shift", RightShift);
    // OnEnable offsets from this saved place, so enabling the group again doesn't add the shift a
    // second time.
    restPosition = Object().LocalPosition();
  }

 private:
  void OnEnable() override {
    const Display& display = Display::Current();
    // With 90 pixels lost on the left and 2 pixels to a unit, LeftShift moves the group 45 units
    // right; RightShift moves it left in the same way.
    const float pixels =
        (LeftShift ? display.safeArea.x : 0) - (RightShift ? display.size.x - display.safeArea.Max().x : 0);
    Object().SetLocalPosition(restPosition + Vec3{pixels / Canvas::PixelsPerUnit(), 0, 0});
  }

  bool LeftShift = false;
  bool RightShift = false;
  Vec3 restPosition{0, 0, 0};
};

}  // namespace

PALLIDORA_COMPONENT(NotchAdjustment);

}  // namespace pallidora
