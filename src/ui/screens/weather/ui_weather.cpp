/*
 * Shows the current weather with a random choice of the creatures that suit it. OpenUI runs Init
 * before the screen appears, so the weather and the creatures are picked afresh at each opening
 * and then stay as they are.
 */
#include "ui/screens/weather/ui_weather.h"

#include "core/weather/weather_manager.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/global_define.h"
#include "foundation/image_loader.h"
#include "foundation/tables/table_manager.h"
#include "foundation/text/localize.h"

namespace pallidora {
namespace {

std::vector<int> SpeciesThatLike(WeatherType weather, DayAndNightType timeOfDay) {
  std::vector<int> species;
  for (const MonsterTableData& row : Tables()._MonsterTable) {
    // Either match is enough, so a species that shares only the time of day is listed too. One
    // that matches both is still added just once.
    if (row.Weather == weather || row.DayAndNight == timeOfDay) species.push_back(row.id);
  }
  return species;
}

}  // namespace

PALLIDORA_COMPONENT(UIWeather);

void UIWeather::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("weatherImage", weatherImage);
  bind("description", description);
  bind("animalImage", animalImage);
  bind.Action("OnClickClose", &UIWeather::OnClickClose);
}

bool UIWeather::OpenUI() {
  Init();
  return BasicUIController::OpenUI();
}

void UIWeather::Init() {
  const WeatherType weather = WeatherManager::CurrentWeather();
  const DayAndNightType timeOfDay = WeatherManager::DayAndNight();
  weatherImage->SetSprite(ImageLoader::LoadWeatherImage(false, weather, timeOfDay));
  description->SetText(Localize(WeatherManager::TransferWeatherToTextID(weather)));

  std::vector<int> candidates = SpeciesThatLike(weather, timeOfDay);
  // Without the shuffle the pictures would always go to the first matches in table order.
  GlobalDefine::ShuffleList(candidates);
  for (size_t i = 0; i < animalImage.size(); ++i) {
    // With three pictures and two candidates, the third picture is hidden and no candidate is read
    // for it.
    animalImage[i]->Object().SetActive(i < candidates.size());
    if (i < candidates.size())
      animalImage[i]->SetSprite(ImageLoader::LoadAnimalIconImage(candidates[i], "_Undiscover"));
  }
}

}  // namespace pallidora
