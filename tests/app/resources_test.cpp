// Every resource path that the code or the tables can form leads to a real drawing, template or glyph.
#include <set>

#include "engine/base/files.h"
#include "engine/graphics/sprite_library.h"
#include "engine/templates/template.h"
#include "engine/text/fonts.h"
#include "foundation/enum_names.h"
#include "foundation/global_define.h"
#include "foundation/ground_type.h"
#include "foundation/image_loader.h"
#include "foundation/tables/table_manager.h"
#include "support/game_test.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

// A sprite that ImageLoader misses is an error in the log, which fails the test.
class Resources : public GameTest {
 protected:
  // The tests need the tables, the sprite library and the scene of a running game.
  void SetUp() override { game.StartPlaying(); }

  // Building the template, rather than asking whether it exists, also finds faults inside it. The
  // path is printed because the callers loop over many.
  static void ExpectTemplate(const std::string& path) {
    EXPECT_NO_THROW(Template(path).InstantiateHidden(Scene::Current().Root())) << path;
  }
  static void ExpectSprite(const std::string& path) { EXPECT_TRUE(SpriteLibrary::Current().Find(path)) << path; }
};

TEST_F(Resources, EveryItemHasItsIconAndItsObjects) {
  for (const ItemTableData& item : Tables()._ItemTable) {
    ImageLoader::LoadItemImage(item.id);
    if (item.PrefabName.empty()) continue;
    // A decomposition item has one template among the mission objects. Other items need two
    // decorations, so a PrefabName of Bench would need both Bench and BenchG.
    if (item.FunctionType == ItemFunctionType::Decomposition) {
      ExpectTemplate("MissionObject/" + item.PrefabName);
    } else {
      ExpectTemplate(GlobalDefine::DecorationPrefabPath + item.PrefabName);
      ExpectTemplate(GlobalDefine::DecorationPrefabPath + item.PrefabName + "G");
    }
  }
}

TEST_F(Resources, EveryLookHasItsIcons) {
  for (const MonsterTableData& species : Tables()._MonsterTable) {
    // Look 0 is the plain animal and is always tried. Further looks go on until a skin is absent
    // or has index 0, so a gap would hide the skins behind it. An animal with two skins gives
    // looks 0, 1 and 2, the last with suffixes such as _Skin2_Extinct.
    for (int look = 0; look == 0 || (species.Skin(look) && species.Skin(look)->SkinIndex != 0); ++look) {
      const std::string skin = look == 0 ? "" : fmt::format("_Skin{}", look);
      for (const char* state : {"", "_Undiscover", "_Extinct"})
        ImageLoader::LoadAnimalIconImage(species.id, skin + state);
    }
  }
}

TEST_F(Resources, EveryGroundWeatherAndWindmillLevelCanBeShown) {
  // Starts at 1, so ground type 0 needs no view.
  for (int ground = 1; ground < kGroundTypeCount; ++ground) {
    EXPECT_TRUE(
        Template::Exists(fmt::format("TileGroundView/default_{}", GroundTypeName(static_cast<GroundType>(ground)))))
        << ground;
  }
  // Stops at the first value that is not a member, so a gap in the enum would leave the weathers
  // after it unchecked.
  for (int weather = 0; IsMember(static_cast<WeatherType>(weather)); ++weather) {
    for (const DayAndNightType time : {DayAndNightType::DAY, DayAndNightType::NIGHT}) {
      for (const bool isIcon : {false, true})
        ImageLoader::LoadWeatherImage(isIcon, static_cast<WeatherType>(weather), time);
    }
  }
  for (const WindmillUpgradeTableData& level : Tables()._WindmillUpgradeTable)
    ImageLoader::LoadWindmillImage(level.ImageName);
  for (const char* tier : {"1", "2", "3", "4", "5", "F"}) ExpectSprite(std::string("AchievementIcon/R") + tier);
}

TEST_F(Resources, EveryCampaignHasItsPicturesAndTemplates) {
  for (const EventControlTableData& campaign : Tables()._EventControlTable) {
    EXPECT_TRUE(ImageLoader::LoadEventIcon(campaign.id)) << campaign.id;
  }
  for (const CollectEventTableData& campaign : Tables()._CollectEventTable) {
    for (const std::string& image : campaign.TutorialImage) ImageLoader::LoadHintImage(image);
  }
  for (const MergeEventTableData& campaign : Tables()._MergeEventTable) {
    for (const std::string& image : campaign.TutorialImage) ImageLoader::LoadHintImage(image);
    for (const std::string& name : {campaign.UIGiftPrefab, campaign.GiftMessengerPrefab, campaign.GiftPrefab}) {
      EXPECT_TRUE(Template::Exists("MergeEventPrefab/" + name)) << name;
    }
  }
}

// Walks the tree from parent to children. An id used in several places keeps only the location met
// last, so a missing text is reported once.
void CollectTextIds(const TemplateNode& node, std::map<int, std::string>& ids) {
  for (const char* attribute : {"text-id", "title", "label"}) {
    const std::string* value = node.Find(attribute);
    // These attributes may also hold ordinary words, which are passed over. The check for an empty
    // value is needed because all_of accepts an empty string and stoi would throw on it.
    const bool isPlainId = value && !value->empty() && std::ranges::all_of(*value, ::isdigit);
    if (isPlainId) ids[std::stoi(*value)] = node.location;
  }
  for (const TemplateNode& child : node.children) CollectTextIds(child, ids);
}

TEST_F(Resources, EveryTextThatATemplateNamesExists) {
  std::map<int, std::string> ids;
  for (const auto& file : std::filesystem::recursive_directory_iterator(AssetFolder() / "templates")) {
    if (file.is_regular_file()) CollectTextIds(TemplateNode::Load(file.path()), ids);
  }
  // Without this the test would pass if no ids were found at all.
  ASSERT_FALSE(ids.empty());
  for (const auto& [id, location] : ids) EXPECT_TRUE(Tables()._LocalizationTextTable.contains(id)) << location;
}

TEST_F(Resources, TheFontsHaveEveryCharacterOfEveryText) {
  for (const LocalizationText& row : Tables()._LocalizationTextTable) {
    for (const auto& [language, text] : row.textDic) {
      // The path serves as a converter from the stored bytes to whole code points, so a letter of
      // several bytes is looked up as one character.
      for (const char32_t character : std::filesystem::path(text).u32string()) {
        // A line feed breaks the line and is not drawn, so no glyph is asked for.
        if (character != '\n') {
          EXPECT_TRUE(Fonts::Current().HasGlyph(character)) << "text " << row.id << ": " << text;
        }
      }
    }
  }
}

}  // namespace
}  // namespace pallidora
