/*
 * Turns ids, enum values and names into sprite paths and looks them up in the current
 * SpriteLibrary. The loaders differ in how they build the name and which placeholder they choose;
 * apart from LoadEventIcon they all hand over to Load, which does the lookup, the logging and the
 * fallback. No state is kept between calls, so a change of the current library takes effect on the
 * next one.
 */
#include "foundation/image_loader.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/graphics/sprite_library.h"
#include "foundation/enum_names.h"
#include "foundation/tables/table_manager.h"

namespace pallidora {
namespace {

constexpr std::string_view kMissingIcon = "ItemIcon/NotFound";

struct GroundIcon {
  // Lowest GroundType value of the family. The list must stay ascending by this field, because
  // LoadGroundIcon runs a binary search on it.
  GroundType firstStage;
  std::string_view name;
};

// In the order of GroundType; each holds up to the next.
constexpr GroundIcon kGroundIcons[] = {
    {GroundType::EGT_None, "none"},
    {GroundType::EGT_Ocean, "ocean"},
    {GroundType::EGT_Lake, "lake"},
    {GroundType::EGT_River, "river"},
    {GroundType::EGT_Seaside_1, "seaside"},
    {GroundType::EGT_Desert_1, "desert"},
    {GroundType::EGT_Rainforest_1, "rainforest"},
    {GroundType::EGT_Grassland_1, "grassland"},
    {GroundType::EGT_HighGrassland_1, "high_grassland"},
    {GroundType::EGT_Bush_1, "bush"},
    {GroundType::EGT_SmallForest_1, "small_forest"},
    {GroundType::EGT_Forest_1, "forest"},
    {GroundType::EGT_Snow, "snow"},
    {GroundType::EGT_Rock, "rock"},
    {GroundType::EGT_IceMountain_1, "ice_mountain"},
    {GroundType::EGT_SacredForest_1, "sacred_forest"},
    {GroundType::EGT_Savanna_1, "savanna"},
    {GroundType::EGT_Swamp_1, "swamp"},
    {GroundType::EGT_Oasis_1, "oasis"},
    {GroundType::EGT_SnowField_1, "snow_field"},
    {GroundType::EGT_Volcanic_1, "volcanic"},
    {GroundType::EGT_Coral_0, "coral"},
    {GroundType::EGT_PrehistoryDessert_1, "prehistory_desert"},
    {GroundType::EGT_PrehistoryGrassLand_1, "prehistory_grassland"},
    {GroundType::EGT_PrehistoryHighGrassLand_1, "prehistory_high_grassland"},
    {GroundType::EGT_PrehistoryForest_1, "prehistory_forest"},
    {GroundType::EGT_PrehistoryVolcano_1, "prehistory_volcano"},
    {GroundType::EGT_PrehistoryBeach_1, "prehistory_beach"},
    {GroundType::EGT_PrehistoryLake_1, "prehistory_lake"},
};

// Joins folder and name with nothing in between, so the folder brings its own slash. The fallback
// is a complete path and is not put under the folder. When it is missing too, the caller gets
// whatever Find returns for it.
SpriteRef Load(std::string_view folder, std::string_view name, std::string_view fallback) {
  const SpriteLibrary& library = SpriteLibrary::Current();
  if (SpriteRef sprite = library.Find(fmt::format("{}{}", folder, name))) return sprite;
  LogError("Unable to Get Image : {}", name);
  return library.Find(fallback);
}

}  // namespace

// An id without a row in the item table throws DataError from at; the placeholder covers only a
// missing picture.
SpriteRef ImageLoader::LoadItemImage(int itemId) {
  return Load(ItemImagePath, Tables()._ItemTable.at(itemId).ImageName, kMissingIcon);
}

SpriteRef ImageLoader::LoadAnimalIconImage(int monsterID, std::string_view postFix) {
  // The number is padded to three digits: species 7 with postfix "_1" gives
  // "MonsterIcon/Icon_007_1". The folder is part of the name here, so the log shows the whole
  // path.
  return Load("", fmt::format("MonsterIcon/Icon_{:03}{}", monsterID, postFix), kMissingIcon);
}

// The comparison with SUNNY goes by the order of the enum, so reordering WeatherType changes which
// pictures get a time of day in their name.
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

SpriteRef ImageLoader::LoadGroundIcon(GroundType ground) {
  // Finds the first family that starts after this ground, so the entry before it is the one that
  // holds it. EGT_Lake gives the entry of EGT_River, and one step back is "lake". The step back
  // needs a ground no lower than EGT_None, the first entry.
  const GroundIcon* next = std::ranges::upper_bound(kGroundIcons, ground, {}, &GroundIcon::firstStage);
  return Load("grounds/", std::prev(next)->name, kMissingIcon);
}

SpriteRef ImageLoader::LoadEventIcon(int ID) {
  // Bypasses Load, so a missing icon is neither logged nor replaced and the caller can tell that
  // there is none. Id 12 looks for "EventIcon/EventIcon0012".
  return SpriteLibrary::Current().Find(fmt::format("{}EventIcon{:04}", EventIconPath, ID));
}

}  // namespace pallidora
