#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "ui/framework/basic_ui_controller.h"
#include "ui/hud/rolling_counter.h"

namespace pallidora {

class Animator;
class Image;
class Label;

// The energy and diamond counters, the weather button and the fold-out menu.
class UIHomeScreen final : public BasicUIController {
 public:
  // From a million on in thousands ("1500K"), from a billion on in millions.
  static std::string EnergyText(float energy);

  void SetTargetEnergy(float target) { energy.SetTarget(target); }
  void SetTargetCoin(int target) { coins.SetTarget(target); }
  void OpenMenu() { SetMenuOpen(true); }
  void CloseMenu() { SetMenuOpen(false); }
  void HideMainScreen(bool hide);
  void SetMenuVisible(bool visible);
  void SetWeatherIcon(SpriteRef sprite);

  void Bind(TemplateBinder& bind) override;

 private:
  void OnCreate() override;
  void Update() override;
  void ShowWeather();
  void SetMenuOpen(bool isOpen);

  void OnClickMenu();
  void onClickCamera();
  void onClickStore();
  void onClickIllustration();
  void onClickSetting();
  void OnClickItembag();
  void onClickAchievement();
  void RedirectToStore();
  void OnClickWeatherUI();

  RollingCounter<float> energy;
  RollingCounter<int> coins;
  Handle<Label> _EnergyText, _CoinText, weatherName;
  Handle<Image> WeatherImage;
  Handle<Animator> _MenuAnimator, _HideAnimator;
};

}  // namespace pallidora
