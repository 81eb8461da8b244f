#include "core/player/player.h"
#include "engine/templates/template_binder.h"
#include "engine/world/camera.h"

namespace pallidora {
namespace {

// The colours of night and of a rainy day, and the rain that falls in front of the camera.
class WeatherView final : public Component {
 public:
  void Bind(TemplateBinder& bind) override {
    bind.Required("NightTexture", NightTexture);
    bind.Required("RainAtDayTexture", RainAtDayTexture);
    bind("SmallRainEffect", SmallRainEffect);
    bind("HeavtRainEffect", HeavtRainEffect);
  }

 private:
  void OnCreate() override {
    Player::Instance()->LookChanged.Connect(this, &WeatherView::ChangeLuts);
    Player::Instance()->WeatherEffectChanged.Connect(this, &WeatherView::ShowRain);
  }

  void ChangeLuts(MapLook look) {
    Camera::Main().grading = look == MapLook::Night       ? NightTexture
                             : look == MapLook::RainAtDay ? RainAtDayTexture
                                                          : nullptr;
  }

  void ShowRain(WeatherType weather) {
    Object().DestroyChildren();
    if (weather == WeatherType::RAINY) SmallRainEffect.Instantiate(Object());
    if (weather == WeatherType::THUNDERSTORM) HeavtRainEffect.Instantiate(Object());
  }

  // The rain is laid out for a view 10 units high, and keeps its size on screen at any zoom.
  void LateUpdate() override {
    const Rect view = Camera::Main().Visible();
    Object().SetPosition(view.Center());
    Object().SetScale(view.height / 10);
  }

  SpriteRef NightTexture, RainAtDayTexture;
  Template SmallRainEffect, HeavtRainEffect;
};

}  // namespace

PALLIDORA_COMPONENT(WeatherView);

}  // namespace pallidora
