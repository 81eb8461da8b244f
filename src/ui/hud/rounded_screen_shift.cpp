#include "engine/templates/template_binder.h"
#include "engine/world/display.h"

namespace pallidora {
namespace {

constexpr Vec2 kRoundedScreenSize{2950, 1440};

// Moves a part of the HUD sideways on the one screen whose corners hide more than its safe area admits.
class RoundedScreenShift final : public Component {
 public:
  void Bind(TemplateBinder& bind) override { bind.Required("by", shift); }

 private:
  void Start() override {
    if (Display::Current().size == kRoundedScreenSize)
      Object().SetLocalPosition(Object().LocalPosition() + Vec3{shift, 0, 0});
  }

  float shift = 0;
};

}  // namespace

PALLIDORA_COMPONENT(RoundedScreenShift);

}  // namespace pallidora
