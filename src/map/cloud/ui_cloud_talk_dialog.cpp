#include "map/cloud/ui_cloud_talk_dialog.h"

#include "core/startup/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "map/cloud/cloud_manager.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {

PALLIDORA_COMPONENT(UICloudTalkDialog);

void UICloudTalkDialog::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("TalkDialog", TalkDialog);
  bind("TalkDialogText", TalkDialogText);
  bind("tail", tail);
}

void UICloudTalkDialog::CloudTalk(std::string_view st) {
  if (!IsShown()) OpenUI();
  TalkDialogText->SetText(st);
  Canvas::Main().LayOut();  // Where the bubble goes depends on its new size.
  FollowCloud();
}

bool UICloudTalkDialog::IsHeldBack() {
  const UIManager& ui = UI();
  const bool isPhotoMode = GameController::Instance()->CurrentControlState() == ControlState::ECS_Snapshot;
  if (ui.CurrentOpenedPopup != UITAG::None || (ui.CurrentOpenedNormalUI != UITAG::None && !isPhotoMode)) return true;
  if (ui.isTermOfUseShown()) return true;
  const UICloudTalkDialog* dialog = ui.Find<UICloudTalkDialog>(UITAG::CloudTalk);
  return dialog && dialog->IsCovered();
}

bool UICloudTalkDialog::IsCovered() const {
  // Only what is drawn later than every panel can cover the words: a video and its question, which take every touch.
  const Widget* front = Canvas::Main().WidgetAt(TalkDialog->Object().Position());
  if (!front) return false;
  const auto layerOf = [](const SceneObject& part) {
    const SceneObject* layer = &part;
    while (layer->Parent() && layer->Parent() != &Canvas::Main().Object()) layer = layer->Parent();
    return layer->SiblingIndex();
  };
  return layerOf(front->Object()) > layerOf(Object());
}

void UICloudTalkDialog::FollowCloud() {
  constexpr Vec2 kFromCloud{0.5f, 0.5f};
  constexpr float kScreenMargin = 12;
  constexpr Vec2 kClearOfHud{104, 76};  // The left column, and the counters along the top.
  constexpr float kTailInset = 48;
  // It is drawn over every panel, but not over the loading screen, which the map has not been seen behind yet.
  TalkDialog->Object().SetActive(GameController::Instance()->CurrentControlState() != ControlState::ECS_Snapshot &&
                                 !IsHeldBack() && !UI().isLoadingOpened());

  // The bubble stands up and to the right of its tail's tip; pushed off that place, its tail still points there.
  const Vec2 tip = Canvas::FromWorld(Vec2{CloudManager::Instance()->CloudObject->Object().Position()} + kFromCloud);
  const Vec2 half = TalkDialog->Size() / 2.f;
  const Rect screen = Canvas::Area().Grown(-kScreenMargin);
  const Vec2 centre =
      glm::clamp(tip + Vec2{half.x - kTailInset, -half.y}, screen.Min() + kClearOfHud + half, screen.Max() - half);
  TalkDialog->Object().SetLocalPosition(centre - screen.Center());
  const float play = std::max(half.x - kTailInset, 0.f);
  tail->SetLocalPosition(Vec2{std::clamp(tip.x - centre.x, -play, play), 0});
}

}  // namespace pallidora
