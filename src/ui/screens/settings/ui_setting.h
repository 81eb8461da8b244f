#pragma once

#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class Label;
class Toggle;

// The switches and pickers on one tab; the credits, links and feedback on the other. Every change is saved at once.
class UISetting final : public BasicUIController {
 public:
  bool OpenUI() override;
  // Reads every value again and shows the first tab.
  void init();

  void Bind(TemplateBinder& bind) override;

 private:
  void ShowSwitches();
  void Flip(bool& setting);
  void onClickMusicSwitch();
  void onClickSESwitch();
  void onClickInformSwitch();
  void OnClickWeatherSwitch();
  void OnClickAnimalSwitch();

  void OnClickSavingSwitch();
  void CheckLogin(bool isRealLogin);
  void SetWarningIcon(bool isShow);
  void ReSignInGooglePlay();
  void ResignInCallback(bool success);

  void SwitchButtonSprite(bool isNormalSetting);
  void OnClickNormalSetting() { SwitchButtonSprite(true); }
  void OnClickCreditPanel() { SwitchButtonSprite(false); }
  void onClickChangeLang();
  void OnClickGraphicLevelSelect();
  void onClickCredits();
  void OnClickGameInfo();
  void onClickClose() { CloseUI(); }

  void onClickGooglePlay();
  void onClickAboutUs();
  void onClickFacebook();
  void onClickInstagram();
  void OnClickTermOfUse();
  void OnClickPolicy();
  void OnClickReport();

  Handle<Toggle> musicSwitch, seSwitch, informSwitch, weatherSwitch, animalSwitch, AutoLoggin;
  Handle<Label> currentLanguage, CurrentGraphicLevel, versionText;
  Handle<SceneObject> networkWarning, NormalSettingPanel, CreditPanel, NormalSettingBackground, CreditBackground;
};

// Names what the game is made with. It lies over the settings screen and returns to it.
class UICredits final : public BasicUIController {
 public:
  bool CloseUI() override;
};

}  // namespace pallidora
