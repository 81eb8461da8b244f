/*
 * Sets the windmill's level in a started game and compares what the map draws with what the
 * upgrade panel, the store and the how-to-play page show. One side is gathered from the active
 * sprite renderers and puppets in the scene, the other from the links inside the SVG of the
 * picture that a screen shows. Both become sets of paths such as "objects/windmill/blade_1", so
 * draw order and repeats do not count.
 */
#include <regex>
#include <set>

#include "core/player/player.h"
#include "engine/base/files.h"
#include "engine/widgets/image.h"
#include "engine/world/puppet.h"
#include "engine/world/sprite_renderer.h"
#include "support/game_test.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

using Pieces = std::set<std::string>;

// Away from Christmas, whose blades only the map has.
class WindmillView : public GameTest {
 protected:
  void SetUp() override {
    game.clock.Set(MakeDateTime(2027, 3, 9, 12));
    game.StartPlaying();
  }

  // A frame runs after the change, so that the scene has had a turn to follow the new level before
  // a test reads it.
  void SetLevel(int level) {
    Player::Instance()->SetWindmillLevel(level);
    game.Frame();
  }
  // Looked up anew at each call through its child "hub", and dereferenced unchecked, so the hub
  // scene must be the current one.
  static SceneObject& Windmill() { return *Scene::Current().Root().Find("hub")->Parent(); }
  static std::string PictureOf(std::string_view part) {
    return Windmill().Find(part)->Get<SpriteRenderer>().GetSprite()->path;
  }
  static bool IsShown(std::string_view part) { return Windmill().Find(part)->IsActiveInHierarchy(); }

  // What the map draws the windmill with, its sign aside.
  static Pieces OnTheMap() {
    Pieces pieces;
    for (const SpriteRenderer* sprite : Windmill().AllInChildren<SpriteRenderer>()) {
      const SceneObject& part = sprite->Object();
      if (part.IsActiveInHierarchy() && !part.IsWithin(*Windmill().Find("upgradeSign"))) {
        pieces.insert(sprite->GetSprite()->path);
      }
    }
    // Puppets are not sprite renderers, so each active one adds the path of its whole picture
    // here.
    for (const Puppet* rig : Windmill().AllInChildren<Puppet>()) {
      if (rig->Object().IsActiveInHierarchy()) pieces.insert(rig->Whole()->path);
    }
    // Paths with a '#' could not match anything from ComposedOf, whose pattern takes only word
    // characters after the folder.
    std::erase_if(pieces, [](const std::string& piece) { return piece.find('#') != std::string::npos; });
    return pieces;
  }
  // The drawings that a picture of a whole windmill is put together from.
  static Pieces ComposedOf(const std::string& picture) {
    const std::string drawing = *ReadFile(ProjectFolder() / "assets" / "art" / (picture + ".svg"));
    // A link to "../objects/windmill/blade_1.svg" gives "objects/windmill/blade_1", the same form
    // as a sprite's path.
    const std::regex piece(R"(href="\.\./(objects/windmill/\w+)\.svg")");
    Pieces pieces;
    for (auto match = std::sregex_iterator(drawing.begin(), drawing.end(), piece); match != std::sregex_iterator();
         ++match) {
      pieces.insert((*match)[1]);
    }
    return pieces;
  }
  // Returns a list and not a set, so that a picture shown twice is noticed. Every screen is closed
  // again, with a frame after each, so the next call starts from the bare map.
  std::vector<std::string> WindmillPicturesIn(UITAG tag) {
    std::vector<std::string> pictures;
    for (const Image* image : UI().Open(tag).Object().AllInChildren<Image>()) {
      if (image->GetSprite() && image->GetSprite()->path.starts_with("Windmill/")) {
        pictures.push_back(image->GetSprite()->path);
      }
    }
    while (UI().CloseTopmost()) game.Frame();
    return pictures;
  }
};

TEST_F(WindmillView, EveryFourthLevelBringsTheNextBuildingBladesOrExtra) {
  constexpr const char* kExtras[] = {"Flag", "Balcony", "StreetLight", "Plants", "DogHouse"};
  struct Stage {
    int firstLevel, building, blades, extras;
  };
  // Each row holds for four levels, and its first and last are tried. Level 8 must still have
  // blade_0 and level 9 must have blade_1, which pins the step from both sides.
  for (const auto& [firstLevel, building, blades, extras] : {Stage{1, 0, 0, 0},
                                                             {5, 1, 0, 0},
                                                             {9, 1, 1, 0},
                                                             {13, 2, 1, 0},
                                                             {17, 3, 1, 0},
                                                             {21, 3, 1, 1},
                                                             {25, 3, 1, 2},
                                                             {29, 3, 1, 3},
                                                             {33, 3, 1, 4},
                                                             {37, 3, 1, 5}}) {
    for (const int level : {firstLevel, firstLevel + 3}) {
      SCOPED_TRACE(level);
      SetLevel(level);
      EXPECT_EQ(PictureOf("Windmill"), fmt::format("objects/windmill/building_{}", building));
      EXPECT_EQ(PictureOf("Blade"), fmt::format("objects/windmill/blade_{}", blades));
      // Extras add up in the order of kExtras: with extras at 2, Flag and Balcony show and the
      // other three stay hidden.
      for (int i = 0; i < std::ssize(kExtras); ++i) EXPECT_EQ(IsShown(kExtras[i]), i < extras) << kExtras[i];
      // The dog comes with the fifth extra, its house, so it first shows at level 37.
      EXPECT_EQ(IsShown("Dog"), extras == std::ssize(kExtras));
      EXPECT_FALSE(IsShown("WindmillCenter"));
    }
  }
}

TEST_F(WindmillView, ThePanelTheStoreAndHowToPlayShowTheWindmillOfTheMap) {
  // Levels 1, 5, 9 and so on to 37 visit each of the ten stages once.
  for (int level = 1; level <= 40; level += 4) {
    SCOPED_TRACE(level);
    SetLevel(level);
    const std::vector<std::string> inPanel = WindmillPicturesIn(UITAG::WindmillUpgrade);
    ASSERT_EQ(inPanel.size(), 1u);
    EXPECT_EQ(ComposedOf(inPanel[0]), OnTheMap());
    EXPECT_THAT(WindmillPicturesIn(UITAG::Store), testing::ElementsAre(inPanel[0]));
    // Each() also holds for an empty list, so the size is checked as well.
    EXPECT_THAT(WindmillPicturesIn(UITAG::UIInformation),
                testing::AllOf(testing::SizeIs(testing::Ge(1)), testing::Each(inPanel[0])));
  }
}

}  // namespace
}  // namespace pallidora
