#include "engine/templates/template_binder.h"
#include "engine/widgets/canvas.h"
#include "engine/world/display.h"

namespace pallidora {
namespace {

constexpr Vec2 kRoundedScreenSize{2950, 1440};

// Moves a part of the HUD sideways on the one screen whose corners hide more than its safe area admits: by so many
// canvas units, and by a share of the screen's width.
class RoundedScreenShift final : public Component {
 public:
  void Bind(TemplateBinder& bind) override {
    bind.Value("by", units);
    bind.Value("by-width", shareOfWidth);
  }

 private:
  void Start() override {
    const Vec2 screen = Display::Current().size;
    if (screen != kRoundedScreenSize) return;
    const float shift = units + shareOfWidth * screen.x / Canvas::PixelsPerUnit();
    Object().SetLocalPosition(Object().LocalPosition() + Vec3{shift, 0, 0});
  }

  float units = 0;
  float shareOfWidth = 0;
};

}  // namespace

PALLIDORA_COMPONENT(RoundedScreenShift);

}  // namespace pallidora
