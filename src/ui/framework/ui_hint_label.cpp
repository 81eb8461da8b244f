/*
 * Plays queued messages one after another through a loop between Update and the animator. Update
 * sets the text and triggers SlideIn; the state behaviours call back OnShown, which starts the
 * wait before Leave, and OnHidden, which lets Update take the next message.
 */
#include "ui/framework/ui_hint_label.h"

#include "core/startup/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/label.h"

namespace pallidora {
namespace {

struct OnHintShowEnd final : StateBehaviour {
  // The label has to sit on the same object as the animator, as both behaviours fetch it from
  // there.
  void OnStateEnter(Animator& animator) const override { animator.Get<UIHintLabel>().OnShown(); }
};

struct OnHintHideEnd final : StateBehaviour {
  void OnStateExit(Animator& animator) const override { animator.Get<UIHintLabel>().OnHidden(); }
};

}  // namespace

PALLIDORA_COMPONENT(UIHintLabel);
PALLIDORA_STATE_BEHAVIOUR(OnHintShowEnd);
PALLIDORA_STATE_BEHAVIOUR(OnHintHideEnd);

void UIHintLabel::Bind(TemplateBinder& bind) { bind("content", content); }

void UIHintLabel::Update() {
  if (!nextEvent || eventQueue.empty()) return;
  // During the opening and in photo mode messages stay queued and appear afterwards.
  if (GameController::Instance()->CurrentGameState() == GameState::EGS_Opening) return;
  if (GameController::Instance()->CurrentControlState() == ControlState::ECS_Snapshot) return;
  content->SetText(eventQueue.front());
  eventQueue.pop_front();
  // Holds back the next message until OnHidden, so the text doesn't change while the banner is on
  // screen.
  nextEvent = false;
  Get<Animator>().SetTrigger("SlideIn");
}

Sequence UIHintLabel::LeaveAfterAWhile() {
  co_await Seconds(2);
  Get<Animator>().SetTrigger("Leave");
}

}  // namespace pallidora
