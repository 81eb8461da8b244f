/*
 * Runs the settings screen and the small credits screen. The player's data and the game controller
 * hold the real values, and the switches merely mirror them: a click changes the stored value and
 * then saves or tells the systems concerned. Cloud saving has its own path, where CheckLogin
 * either starts a sign-in or just updates the warning icon. The pickers for language and graphics
 * open as separate screens and call init when they close.
 */
#include "ui/screens/settings/ui_setting.h"

#include "core/player/player.h"
#include "core/save/save_data.h"
#include "core/startup/game_controller.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "foundation/text/localize.h"
#include "platform/platform.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/settings/setting_picker.h"

namespace pallidora {
namespace {

const Settings& Links() { return Platform::Current().GetSettings(); }

void OpenUrl(const std::string& url) { Platform::Current().GetUrlOpener().Open(url); }

std::string FeedbackBody() {
  Platform& platform = Platform::Current();
  // The player writes above the dashed line; below it stand the app version, the operating system
  // and the stored save text, each after its localized label.
  return fmt::format("{}\r\n\r\n\r\n------------------------------------\r\n{}\r\n{}{}\r\n{}{}\r\n{}{}",
                     Localize(Text::FeedbackPrompt), Localize(Text::FeedbackKeepBelow), Localize(Text::FeedbackVersion),
                     platform.GetDevice().VersionText(), Localize(Text::FeedbackSystem),
                     platform.GetDevice().OperatingSystem(), Localize(Text::FeedbackSave),
                     platform.GetPreferences().GetString(SaveData::savePrefix));
}

}  // namespace

PALLIDORA_COMPONENT(UISetting);
PALLIDORA_COMPONENT(UICredits);

void UISetting::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("musicSwitch", musicSwitch);
  bind("seSwitch", seSwitch);
  bind("informSwitch", informSwitch);
  bind("weatherSwitch", weatherSwitch);
  bind("animalSwitch", animalSwitch);
  bind("AutoLoggin", AutoLoggin);
  bind("currentLanguage", currentLanguage);
  bind("CurrentGraphicLevel", CurrentGraphicLevel);
  bind("versionText", versionText);
  bind("networkWarning", networkWarning);
  bind("NormalSettingPanel", NormalSettingPanel);
  bind("CreditPanel", CreditPanel);
  bind("NormalSettingBackground", NormalSettingBackground);
  bind("CreditBackground", CreditBackground);
  bind.Action("onClickMusicSwitch", &UISetting::onClickMusicSwitch);
  bind.Action("onClickSESwitch", &UISetting::onClickSESwitch);
  bind.Action("onClickInformSwitch", &UISetting::onClickInformSwitch);
  bind.Action("OnClickWeatherSwitch", &UISetting::OnClickWeatherSwitch);
  bind.Action("OnClickAnimalSwitch", &UISetting::OnClickAnimalSwitch);
  bind.Action("OnClickSavingSwitch", &UISetting::OnClickSavingSwitch);
  bind.Action("OnClickNormalSetting", &UISetting::OnClickNormalSetting);
  bind.Action("OnClickCreditPanel", &UISetting::OnClickCreditPanel);
  bind.Action("onClickChangeLang", &UISetting::onClickChangeLang);
  bind.Action("OnClickGraphicLevelSelect", &UISetting::OnClickGraphicLevelSelect);
  bind.Action("onClickCredits", &UISetting::onClickCredits);
  bind.Action("OnClickGameInfo", &UISetting::OnClickGameInfo);
  bind.Action("onClickClose", &UISetting::onClickClose);
  bind.Action("onClickGooglePlay", &UISetting::onClickGooglePlay);
  bind.Action("onClickAboutUs", &UISetting::onClickAboutUs);
  bind.Action("onClickFacebook", &UISetting::onClickFacebook);
  bind.Action("onClickInstagram", &UISetting::onClickInstagram);
  bind.Action("OnClickTermOfUse", &UISetting::OnClickTermOfUse);
  bind.Action("OnClickPolicy", &UISetting::OnClickPolicy);
  bind.Action("OnClickReport", &UISetting::OnClickReport);
}

bool UISetting::OpenUI() {
  // Fills in the values before the base class opens the screen.
  init();
  return BasicUIController::OpenUI();
}

// Also called by the pickers as they close, when this screen may already be open, so it must be
// fit to run repeatedly. It goes back to the normal panel each time.
void UISetting::init() {
  ShowSwitches();
  // A version text of 1.4 with version code 27 reads "1.4.27".
  versionText->SetText(fmt::format("{}.{}", Platform::Current().GetDevice().VersionText(), Player::GetVersionCode()));
  currentLanguage->SetText(LanguageName(Player::Data().currentLanguage));
  CurrentGraphicLevel->SetText(GraphicLevelName(Player::Data().graphicLevel));
  // False means that opening the settings only refreshes the warning and does not start a sign-in.
  CheckLogin(false);
  OnClickNormalSetting();
}

void UISetting::ShowSwitches() {
  const PlayerData& data = Player::Data();
  musicSwitch->SetOn(data.isMusicOn);
  seSwitch->SetOn(data.isSEOn);
  informSwitch->SetOn(data.isInformOn);
  weatherSwitch->SetOn(data.isWeatherOn);
  animalSwitch->SetOn(data.isAnimalOn);
  // This switch mirrors the game controller, not the player's data like the others, which is why
  // its handler does not use Flip.
  AutoLoggin->SetOn(GameController::CurrentAutoSave());
}

// The argument must be a field of the player's data, because the switches are redrawn from there.
// The stored value decides the new one, whatever position the toggle shows.
void UISetting::Flip(bool& setting) {
  setting = !setting;
  ShowSwitches();
  Player::Instance()->SaveRecord();
}

void UISetting::onClickMusicSwitch() {
  Flip(Player::Data().isMusicOn);
  // Sent after Flip, so listeners that read the setting find the new value. Music and sound
  // effects share this signal.
  Player::Instance()->SoundSettingChanged.Emit();
}

void UISetting::onClickSESwitch() {
  Flip(Player::Data().isSEOn);
  Player::Instance()->SoundSettingChanged.Emit();
}

void UISetting::onClickInformSwitch() { Flip(Player::Data().isInformOn); }

void UISetting::OnClickWeatherSwitch() {
  Flip(Player::Data().isWeatherOn);
  // The flag has to be flipped first, so that the weather effect and the check after it meet the
  // new setting.
  WeatherManager::ChangeWeatherEffect();
  Player::Instance()->CheckLutsCondition();
}

void UISetting::OnClickAnimalSwitch() {
  Player& player = *Player::Instance();
  // Does not go through Flip, which would save before the creatures' view states have been
  // updated.
  Player::Data().isAnimalOn = !Player::Data().isAnimalOn;
  // Which creatures are shown is part of the save.
  player.SetAllMonsterViewState();
  player.SaveRecord();
  player.CreatureDisplayChanged.Emit();
}

void UISetting::OnClickSavingSwitch() {
  GameController::SetCurrentAutoSave(!GameController::CurrentAutoSave());
  // Switching on while signed out starts a sign-in. Switching off passes false, which leaves only
  // the icon to update, and SetWarningIcon then hides it.
  CheckLogin(GameController::CurrentAutoSave());
}

// When a sign-in is started, the icon is left alone here; ResignInCallback sets it once the result
// is known.
void UISetting::CheckLogin(bool isRealLogin) {
  const bool isSignedOut = !Platform::Current().GetGameServices().IsSignedIn();
  if (isSignedOut && isRealLogin) return ReSignInGooglePlay();
  SetWarningIcon(isSignedOut);
}

// Being signed out matters only to automatic saving, so the warning needs both: signed out with
// saving on shows it, signed out with saving off does not.
void UISetting::SetWarningIcon(bool isShow) { networkWarning->SetActive(isShow && GameController::CurrentAutoSave()); }

void UISetting::ReSignInGooglePlay() {
  // The answer may come after the screen is gone, so the callback keeps a handle and tests it
  // instead of using a plain pointer.
  Platform::Current().GetGameServices().SignIn([self = Handle<UISetting>(this)](bool success, const std::string&) {
    if (self) self->ResignInCallback(success);
  });
}

void UISetting::ResignInCallback(bool success) {
  // A failed sign-in leaves automatic saving switched on, so the warning shows. A successful one
  // hides it and saves at once.
  SetWarningIcon(!success);
  if (success) Player::Instance()->SaveRecord();
}

// Each panel has a background that must switch along with it, and exactly one pair is active at a
// time.
void UISetting::SwitchButtonSprite(bool isNormalSetting) {
  NormalSettingPanel->SetActive(isNormalSetting);
  NormalSettingBackground->SetActive(isNormalSetting);
  CreditPanel->SetActive(!isNormalSetting);
  CreditBackground->SetActive(!isNormalSetting);
}

void UISetting::onClickChangeLang() { UI().Open(UITAG::LanguageSelect); }

void UISetting::OnClickGraphicLevelSelect() { UI().Open(UITAG::GraphicLevelSelect); }

void UISetting::onClickCredits() { UI().Open(UITAG::Credits); }

void UISetting::OnClickGameInfo() {
  // The settings are closed first because, during gameplay, the information screen opens them
  // again when it closes.
  UI().CloseCurrentOpenedUIStack();
  UI().Open(UITAG::UIInformation);
}

void UISetting::onClickGooglePlay() { OpenUrl(Links().storePageUrl); }

void UISetting::onClickAboutUs() { OpenUrl(Links().aboutUrl); }

void UISetting::onClickFacebook() { OpenUrl(Links().socialPageUrl); }

void UISetting::onClickInstagram() { OpenUrl(Links().photoProfileUrl); }

void UISetting::OnClickTermOfUse() { OpenUrl(Links().termsOfUseUrl); }

void UISetting::OnClickPolicy() { OpenUrl(Links().privacyPolicyUrl); }

void UISetting::OnClickReport() {
  // The body is encoded because its spaces, line breaks and any "&" in the save text would
  // otherwise cut or garble the link; a line break becomes %0D%0A. The separators of the link
  // itself stay outside the encoding.
  OpenUrl(
      fmt::format("mailto:{}?subject=Feedback&body={}", Links().feedbackMailAddress, PercentEncode(FeedbackBody())));
}

bool UICredits::CloseUI() {
  // The credits lie over the settings, so if those are still shown they become the current screen
  // again. With the settings gone, the record is left untouched.
  if (UI().IsShown(UITAG::Setting)) UI().CurrentOpenedNormalUI = UITAG::Setting;
  return BasicUIController::CloseUI();
}

}  // namespace pallidora
