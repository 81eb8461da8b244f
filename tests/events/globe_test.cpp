// The way from a globe on the map to the screen that cleans it.
#include "foundation/item_ids.h"
#include "foundation/text/localize.h"
#include "foundation/text/text_ids.h"
#include "map/decorations/decoration_view_manager.h"
#include "support/map_test.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

constexpr Vec2 kGrip{0, 0.3f};

class GlobeTest : public MapTest {
 protected:
  // The item ID doubles as the cleaning stage, so it changes with each finished step. PutGlobe has
  // to come first, as begin() of an empty map must not be read.
  static int Stage() { return Player::Data().Decorations.begin()->second.ItemID; }
  static Vec2 Place() {
    const DecorationKey& key = Player::Data().Decorations.begin()->first;
    return DecorationViewManager::Instance()->ViewOf(key)->Position();
  }

  void PutGlobe() {
    const Vec2 point = PlaceOf(Meadow());
    const CustomVector3 place{point.x, point.y, point.y};
    Player::Data().Decorations[std::make_shared<CustomVector3>(place)] = {
        .ItemID = Item::DirtyGlobe, .Coordinate = place, .CreateTime = Now()};
    // The record was written straight into the player's data, so the manager has to be told before
    // Place() can find a view for it.
    DecorationViewManager::Instance()->SetDecorationViewDirty();
    game.Settle();
  }
  void TapGlobe(float holdSeconds = 0) {
    game.TapWorld(Place() + kGrip, holdSeconds);
    game.Settle();
  }
  // Gives what the next step takes, and takes it.
  void Clean() {
    const int recipe = Tables()._ItemTable.at(Stage()).CombinationTableID;
    for (const auto [id, quantity] : Tables()._CombinationTable.at(recipe).CombinationList) {
      // The globe can be an ingredient of its own recipe. It already stands on the map, so only
      // the other ingredients go into the bag.
      if (id != Stage()) ItemBagManager::Instance()->UpdateBag(id, quantity);
    }
    game.Tap("CleanButton");
    game.Tap("ResultButton");
    game.Settle();
  }
};

TEST_F(GlobeTest, ATapOnTheGlobeOpensItsNextStepUntilItIsClean) {
  PutGlobe();
  const int titles[] = {Text::GlobeCleanSky, Text::GlobeCleanOcean, Text::GlobeCleanLand};
  for (const int title : titles) {
    SCOPED_TRACE(title);
    TapGlobe();
    ASSERT_TRUE(UI().IsShown(UITAG::Globe));
    EXPECT_EQ(game.TextOf("Title"), Localize(title));
    Clean();
    EXPECT_FALSE(UI().IsShown(UITAG::Globe));
  }
  // Three rounds use up the three titles. A further tap must then open nothing, because the last
  // stage has no next step.
  EXPECT_EQ(Stage(), Item::CleanedGlobe);
  TapGlobe();
  EXPECT_FALSE(UI().IsShown(UITAG::Globe));
}

TEST_F(GlobeTest, APressThatPicksTheGlobeUpOrATapUnderAToolOpensNothing) {
  PutGlobe();
  // Held for 1.4 seconds, the press counts as picking the globe up and switches to decoration
  // editing.
  TapGlobe(1.4f);
  EXPECT_EQ(Mode(), ControlState::ECS_DecorationEdit);
  EXPECT_FALSE(UI().IsShown(UITAG::Globe));
  DecorationViewManager::Instance()->OnCancleSetDecoration();
  game.Settle();
  // The rain check below needs a free map to start from, so the test stops here if the edit was
  // not dropped.
  ASSERT_EQ(Mode(), ControlState::ECS_None);

  game.Tap("rain");
  ASSERT_EQ(Mode(), ControlState::ECS_ControlRain);
  TapGlobe();
  EXPECT_FALSE(UI().IsShown(UITAG::Globe));
}

}  // namespace
}  // namespace pallidora
