#include "engine/input/input.h"
#include "engine/templates/template_binder.h"
#include "map/decorations/decoration_view_manager.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

DecorationViewManager& Manager() { return *DecorationViewManager::Instance(); }

// A placed decoration: a long press picks it up, and while it is being arranged a finger drags it.
class DecorationObject final : public Component {
 public:
  void Bind(TemplateBinder& bind) override {
    bind.Action("OnPress", &DecorationObject::OnPress);
    bind.Action("OnRelease", &DecorationObject::OnRelease);
  }

 private:
  static constexpr float kLongPressSeconds = 1.3f;

  bool IsCurrent() const { return Manager().currentDecoration.Get() == &Object(); }
  bool IsDragged() const { return IsCurrent() && Manager().decorationState == DecorationViewState::Move; }

  void OnPress() {
    if (IsCurrent()) Manager().SetDragging(true);
    // Photo mode lets fingers through to the map, but nothing may be picked up under it.
    isPressing = !Manager().IsArranging() && UI().CurrentOpenedNormalUI == UITAG::None;
    pressTime = 0;
    grip = Vec2{Object().Position()} - Input::Current().PointerInWorld();
  }

  void OnRelease() {
    isPressing = false;
    if (IsDragged()) Manager().SetDragging(false);
  }

  void Update() override {
    if (IsDragged()) {
      const Vec2 point = Input::Current().PointerInWorld() + grip;
      Object().SetPosition(Vec3{point, point.y});
    }
    isPressing &= Input::Current().Finger() != nullptr;
    if (!isPressing || (pressTime += FrameTime()) < kLongPressSeconds) return;
    isPressing = false;
    Manager().SetToEditMode(Object());
  }

  bool isPressing = false;
  float pressTime = 0;
  Vec2 grip{0, 0};  // from the finger to the decoration's foot
};

// A decoration that has worn out. A tap clears it away, for a small reward.
class DecorationRecycleObject final : public Component {
 public:
  void Bind(TemplateBinder& bind) override { bind.Action("OnClickGarbage", &DecorationRecycleObject::OnClickGarbage); }

 private:
  void OnClickGarbage() {
    if (!std::exchange(isClearing, true)) Run(Clear());
  }

  Sequence Clear() {
    constexpr int kSteps = 15;
    constexpr int kSwellingSteps = 6;
    const Vec2 scale = Object().Scale();
    co_await Seconds(0.1f);
    float factor = 1;
    for (int step = 0; step < kSteps; ++step) {
      factor += step < kSwellingSteps ? 0.04f : -0.12f;
      Object().SetScale(scale * factor);
      Object().SetLocalPosition(Object().LocalPosition() + Vec3{0, 0.1f, 0});
      co_await Seconds(0.02f);
    }
    Object().SetScale(0);
    co_await Seconds(0.1f);
    Manager().OnRemoveRecycle(Object());
  }

  bool isClearing = false;
};

}  // namespace

PALLIDORA_COMPONENT(DecorationObject);
PALLIDORA_COMPONENT(DecorationRecycleObject);

}  // namespace pallidora
