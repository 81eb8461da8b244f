/*
 * Gives the game controller its start-up presenter and routes the Back key, the change of day and
 * the player's announcements to the interface.
 */
#include "app/screen_startup_presenter.h"
#include "app/wiring.h"
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/input/input.h"
#include "services/ads/ad_screen.h"
#include "ui/framework/ui_hint_label.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {

void WireInterface() {
  GameController* game = GameController::Instance();
  game->presenter = std::make_unique<ScreenStartupPresenter>();
  Input::Current().BackPressed.Connect(game, [game] {
    // The advertisement screen has the first claim on Back. The game hears of the key only if that
    // screen did not take it.
    if (!AdScreen::Instance()->TakeBackKey()) game->OnBackKey();
  });
  // A panel left open overnight would show yesterday's ship and offers.
  game->DayBegan.Connect(game, [game] {
    // Before play begins, an open box may be one that start-up waits on, such as the question
    // about the cloud save.
    if (game->IsInGameplay()) UI().CloseCurrentOpenedUIStack();
  });

  Player& player = *Player::Instance();
  player.EnergyChanged.Connect(&UI(), &UIManager::refreshEnergy);
  player.DiamondsChanged.Connect(&UI(), &UIManager::refreshCoin);
  player.MessagePosted.Connect(&UI(), &UIManager::PushMessage);
  player.AchievementReached.Connect(UI().hintPanel.Get(), &UIHintLabel::addEvent);
}

}  // namespace pallidora
