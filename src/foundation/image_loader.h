#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/sprite.h"
#include "foundation/game_enums.h"
#include "foundation/ground_type.h"

namespace pallidora {

// Finds sprites by the conventions of their paths. A missing one is logged, and a placeholder stands in for it.
class ImageLoader {
 public:
  static constexpr std::string_view ItemImagePath = "ItemIcon/";
  static constexpr std::string_view EventIconPath = "EventIcon/";

  static SpriteRef LoadItemImage(int itemId);
  static SpriteRef LoadAnimalIconImage(int monsterID, std::string_view postFix = "");
  static SpriteRef LoadWeatherImage(bool isIcon, WeatherType weather, DayAndNightType timeOfDay);
  static SpriteRef LoadMissionImage(std::string_view missionName);
  static SpriteRef LoadWindmillImage(std::string_view imageName);
  static SpriteRef LoadHintImage(std::string_view imageName);
  // One picture serves every stage of a family of grounds.
  static SpriteRef LoadGroundIcon(GroundType ground);
  // Empty when the campaign has no icon.
  static SpriteRef LoadEventIcon(int ID);
};

}  // namespace pallidora
