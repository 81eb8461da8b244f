/*
 * Runs the home panel of the HUD: two rolling counters, the weather and a fold-out menu, with
 * buttons that open other panels. Signals set the counters' targets and the weather icon, and
 * Update moves the counters toward those targets and rewrites the weather name. Opening the menu
 * hides the left column, whose Hide flag is written by both SetMenuOpen and HideMainScreen.
 * Several buttons first ask MenuAnswers, so they do nothing outside gameplay or while a meteor or
 * cleaner is in hand.
 */
#include "ui/hud/ui_home_screen.h"

#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/image_loader.h"
#include "foundation/text/localize.h"
#include "ui/framework/text_pop_up.h"
#include "ui/hud/hud.h"
#include "ui/screens/store/ui_store.h"

namespace pallidora {
namespace {

// Also false outside gameplay, whatever the tool.
bool IsPlayingWithout(ControlState tool) {
  const GameController& game = *GameController::Instance();
  return game.IsInGameplay() && game.CurrentControlState() != tool;
}

bool MenuAnswers() {
  return IsPlayingWithout(ControlState::ECS_ControlMeteor) && IsPlayingWithout(ControlState::ECS_ControlCleaner);
}

}  // namespace

PALLIDORA_COMPONENT(UIHomeScreen);

void UIHomeScreen::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("energyText", _EnergyText);
  bind("coinText", _CoinText);
  bind("WeatherImage", WeatherImage);
  bind("weatherName", weatherName);
  bind("foldOut", _MenuAnimator);
  bind("content", _HideAnimator);
  bind.Action("OnClickMenu", &UIHomeScreen::OnClickMenu);
  bind.Action("onClickCamera", &UIHomeScreen::onClickCamera);
  bind.Action("onClickStore", &UIHomeScreen::onClickStore);
  bind.Action("onClickIllustration", &UIHomeScreen::onClickIllustration);
  bind.Action("onClickSetting", &UIHomeScreen::onClickSetting);
  bind.Action("OnClickItembag", &UIHomeScreen::OnClickItembag);
  bind.Action("onClickAchievement", &UIHomeScreen::onClickAchievement);
  bind.Action("OnClickWeatherUI", &UIHomeScreen::OnClickWeatherUI);
}

void UIHomeScreen::OnCreate() {
  UI().EnergyCounterOutdated.Connect(this, [this] { SetTargetEnergy(Player::Data().Energy()); });
  UI().CoinCounterOutdated.Connect(this, [this] { SetTargetCoin(Player::Data().GameCoin); });
  Player::Instance()->WeatherReported.Connect(this, &UIHomeScreen::ShowWeather);
  // Draws the weather known now, without waiting for the first report.
  ShowWeather();
}

std::string UIHomeScreen::EnergyText(float energy) {
  constexpr long long kThousand = 1'000, kMillion = 1'000'000, kBillion = 1'000'000'000;
  const auto whole = static_cast<long long>(energy);
  // The division drops the remainder: 1,234,567 is shown as "1234K" and 2,500,000,000 as "2500M",
  // while 999,999 is still written in full.
  if (whole >= kBillion) return fmt::format("{}M", whole / kMillion);
  if (whole >= kMillion) return fmt::format("{}K", whole / kThousand);
  return std::to_string(whole);
}

void UIHomeScreen::Update() {
  if (energy.Advance(FrameTime())) _EnergyText->SetText(EnergyText(energy.Current()));
  // Advance is true only when a step was taken, so the label is left alone in other frames. From 0
  // to 130 coins the step is 130 / 20 = 6 in whole numbers; 19 steps reach 114 and the last one
  // lands on 130.
  if (coins.Advance(FrameTime())) _CoinText->SetNumber(coins.Current());

  // Every frame, as the language may change too.
  const WeatherType weather = WeatherManager::CurrentWeather();
  weatherName->SetText(
      Localize(weather == WeatherType::NONE ? Text::WeatherTitle : WeatherManager::TransferWeatherToTextID(weather)));
}

void UIHomeScreen::ShowWeather() {
  SetWeatherIcon(ImageLoader::LoadWeatherImage(false, WeatherManager::CurrentWeather(), WeatherManager::DayAndNight()));
}

void UIHomeScreen::SetWeatherIcon(SpriteRef sprite) { WeatherImage->SetSprite(std::move(sprite)); }

void UIHomeScreen::SetMenuOpen(bool isOpen) {
  _MenuAnimator->SetBool("Open", isOpen);
  Hud::LeftColumn().HideButton(isOpen);
}

void UIHomeScreen::HideMainScreen(bool hide) {
  // Has to come before the column is hidden, as closing the menu shows the left column again.
  if (hide) CloseMenu();
  _HideAnimator->SetBool("Hide", hide);
  Hud::LeftColumn().HideButton(hide);
}

void UIHomeScreen::SetMenuVisible(bool visible) {
  UI().refreshCoin();
  UI().refreshEnergy();
  // Switches the fold-out's whole object on or off, whereas SetMenuOpen leaves the object as it is
  // and sets an animator flag.
  _MenuAnimator->Object().SetActive(visible);
}

void UIHomeScreen::OnClickMenu() { SetMenuOpen(!_MenuAnimator->GetBool("Open")); }

void UIHomeScreen::onClickCamera() {
  if (MenuAnswers()) UI().Open(UITAG::CameraLayout);
}

void UIHomeScreen::onClickStore() {
  if (MenuAnswers()) UI().Open<UIStore>(UITAG::Store).SetPage(1);
}

void UIHomeScreen::onClickIllustration() {
  if (MenuAnswers()) UI().Open(UITAG::IllustrationPanel);
}

void UIHomeScreen::onClickSetting() {
  if (MenuAnswers()) UI().Open(UITAG::Setting);
}

void UIHomeScreen::OnClickItembag() {
  if (!MenuAnswers()) return;
  // Looks for a count above 0, so that an entry with none left does not make the bag pass as
  // filled.
  if (std::ranges::any_of(Player::Data().ItemBag, [](const auto& item) { return item.second > 0; })) {
    UI().Open(UITAG::ItemBag);
  } else {
    AskQuestion(Localize(Text::BagIsEmpty), {this, &UIHomeScreen::RedirectToStore});
  }
}

void UIHomeScreen::onClickAchievement() {
  // Unlike MenuAnswers, this check lets the cleaner mode through.
  if (IsPlayingWithout(ControlState::ECS_ControlMeteor)) UI().Open(UITAG::Achievement);
}

void UIHomeScreen::RedirectToStore() { UI().Open(UITAG::Store); }

// Opening a panel ends rain mode, and the combine selector closes itself once its mode is over.
void UIHomeScreen::OnClickWeatherUI() { UI().Open(UITAG::Weather); }

}  // namespace pallidora
