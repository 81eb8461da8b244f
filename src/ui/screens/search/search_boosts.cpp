/*
 * Shortens the wait for a creature by diamonds, a video or energy, and plays the clock effect
 * after a boost. PlayClockEffect hides the page and sets isPlayingEffect, which keeps Update from
 * changing pages meanwhile. When the animator enters its end state, MonsterClockEndState calls
 * OnEndOfClockEffect, which clears the flag and draws the page for the state the boost has led to.
 */
#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/item_ids.h"
#include "foundation/text/localize.h"
#include "services/ads/ad_manager.h"
#include "ui/framework/text_pop_up.h"
#include "ui/screens/search/ui_monster_clock.h"

namespace pallidora {
namespace {

struct MonsterClockEndState final : StateBehaviour {
  void OnStateEnter(Animator& animator) const override {
    animator.Object().FindInParents<UIMonsterClock>()->OnEndOfClockEffect();
  }
};

}  // namespace

PALLIDORA_STATE_BEHAVIOUR(MonsterClockEndState);

void UIMonsterClock::ShowBoostButtons() {
  // Whole minutes, rounded down: a boost worth 90 seconds would read as 1.
  constexpr int kMinutesPerVideo = GlobalDefine::VideoAccelerateTick * GlobalDefine::SecondPerTick / 60;
  EnergyBoostButton->SetActive(ADManager::Instance()->isAdReady() && GameController::Instance()->IsInGameplay());
  EnergyIcon->SetSprite(ItemBagManager::Instance()->CheckItemQuantity(Item::AdSkip) > 0 ? TicketIcon : ADIcon);
  EnergyBoostText->SetText(Localize(Text::BoostMinutes, kMinutesPerVideo));
}

void UIMonsterClock::OnBoostWithDiamond() {
  const int cost = Player::Instance()->GetBoostMonsterCost();
  if (Player::Data().GameCoin < cost) return ShowMessage(Localize(Text::NotEnoughDiamonds));
  // The boost itself waits for the answer, so OnConfirmDiamondBoost checks the state again and
  // plays the effect only if the player object reports success.
  AskQuestion(Localize(Text::AskBoostWithDiamonds, cost), {this, &UIMonsterClock::OnConfirmDiamondBoost});
}

void UIMonsterClock::OnConfirmDiamondBoost() {
  // The search may have ended by itself while the question stood.
  if (Player::Data().NextMonsterState != SearchMonsterState::Wait) return;
  if (Player::Instance()->BoostMonsterWithDiamond()) PlayClockEffect();
}

void UIMonsterClock::OnBoostWithAD() {
  // The video may finish after this screen is closed or gone. The boost goes to the player in
  // either case, and the handle is tested before the effect is played.
  const auto reward = [screen = Handle<UIMonsterClock>(*this)] {
    Player::Instance()->BoostMonsterClockWithTime(GlobalDefine::VideoAccelerateTick);
    if (screen && screen->IsShown()) screen->PlayClockEffect();
  };
  ADManager& offers = *ADManager::Instance();
  // The callback is bound to the player, not to this screen, and is set before the video starts.
  offers.FinishCallback = {Player::Instance(), reward};
  offers.playAD();
}

void UIMonsterClock::OnBoostWithEnergy() {
  if (Player::Instance()->BoostMonsterWithEnergy()) return PlayClockEffect();
  CloseUI();
  ShowMessage(Localize(Text::NotEnoughEnergy));
}

void UIMonsterClock::PlayClockEffect() {
  isPlayingEffect = true;
  Content->Object().SetActive(false);
  BoostLayout->SetActive(false);
  // A video can end after the wait has run out, when the answer page may already be up, so that
  // page is hidden as well.
  AnswerLayout->SetActive(false);
  ClockEffect->Object().SetActive(true);
  ClockEffect->SetTrigger("Play");
}

void UIMonsterClock::OnEndOfClockEffect() {
  ClockEffect->Object().SetActive(false);
  isPlayingEffect = false;
  // Update redraws only when the state changes. If the search is still waiting, this call is what
  // brings the hidden layouts back, and it narrows the candidates by the new progress.
  UpdatePageStatus();
}

}  // namespace pallidora
