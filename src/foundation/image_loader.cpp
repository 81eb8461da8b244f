#include "foundation/image_loader.h"

#include "engine/base/log.h"
#include "engine/graphics/sprite_library.h"
#include "foundation/enum_names.h"
#include "foundation/tables/table_manager.h"

namespace pallidora {
namespace {

constexpr std::string_view kMissingIcon = "ItemIcon/NotFound";

SpriteRef Load(std::string_view folder, std::string_view name, std::string_view fallback) {
  const SpriteLibrary& library = SpriteLibrary::Current();
  if (SpriteRef sprite = library.Find(fmt::format("{}{}", folder, name))) return sprite;
  LogError("Unable to Get Image : {}", name);
  return library.Find(fallback);
}

}  // namespace

SpriteRef ImageLoader::LoadItemImage(int itemId) {
  return Load(ItemImagePath, Tables()._ItemTable.at(itemId).ImageName, kMissingIcon);
}

SpriteRef ImageLoader::LoadAnimalIconImage(int monsterID, std::string_view postFix) {
  return Load("", fmt::format("MonsterIcon/Icon_{:03}{}", monsterID, postFix), kMissingIcon);
}

SpriteRef ImageLoader::LoadWeatherImage(bool isIcon, WeatherType weather, DayAndNightType timeOfDay) {
  // Only a clear sky looks different at night.
  const std::string_view time = weather <= WeatherType::SUNNY ? EnumName(timeOfDay) : "";
  const std::string name = fmt::format("{}{}{}", isIcon ? "WeatherIcon_" : "Weather_", EnumName(weather), time);
  return Load("WeatherIcon/", name, kMissingIcon);
}

SpriteRef ImageLoader::LoadMissionImage(std::string_view missionName) {
  return Load("MissionIcon/", missionName, "MissionIcon/NotFound");
}

SpriteRef ImageLoader::LoadWindmillImage(std::string_view imageName) {
  return Load("Windmill/", imageName, "Windmill/Default");
}

SpriteRef ImageLoader::LoadHintImage(std::string_view imageName) {
  return Load("HintImage/", imageName, "HintImage/Default");
}

SpriteRef ImageLoader::LoadEventIcon(int ID) {
  return SpriteLibrary::Current().Find(fmt::format("{}EventIcon{:04}", EventIconPath, ID));
}

}  // namespace pallidora
