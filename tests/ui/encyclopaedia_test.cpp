/*
 * Checks what the encyclopaedia reveals about a species in each state of discovery, how its pages
 * are filled, and the group photo. The tests write states with Set, open the panel, and read cards
 * and texts by object name. States set while the panel is closed must show at the next opening, so
 * several tests close and reopen it.
 */
#include "core/player/player.h"
#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "foundation/text/localize.h"
#include "foundation/text/text_ids.h"
#include "services/photo/photo_files.h"
#include "support/game_test.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_page_view.h"
#include "ui/screens/encyclopaedia/ui_illustration.h"

namespace pallidora {
namespace {

using enum MonsterState;

class EncyclopaediaTest : public GameTest {
 protected:
  void SetUp() override {
    game.StartPlaying();
    // With the simulation paused, the states that a test sets are not altered by the planet's own
    // life.
    Player::Instance()->setPauseUpdate(true);
  }

  static void Set(int species, int look, MonsterState state) {
    Player::Instance()->IllustrationOf(species).SetCurrentSkinState(look, state);
  }
  static UIIllustration& Open() { return UI().Open<UIIllustration>(UITAG::IllustrationPanel); }
};

TEST_F(EncyclopaediaTest, ASpeciesShowsNoMoreThanThePlayerKnows) {
  const struct {
    MonsterState state;
    const char* icon;
    bool isNumbered, isKnown;
  } cases[] = {{Undiscover, "pictures/cards/drop", true, false},
               {Appear, "MonsterIcon/Icon_001_Undiscover", false, false},
               {Disappear, "pictures/cards/drop", true, false},
               {Discover, "MonsterIcon/Icon_001", false, true},
               {Extinct, "MonsterIcon/Icon_001_Extinct", false, true}};
  // The panel is closed and reopened for every state, so a card has to take its look from the
  // state just set. The information must also be hidden again, although the round before left it
  // open.
  for (const auto& [state, icon, isNumbered, isKnown] : cases) {
    SCOPED_TRACE(icon);
    Set(1, 0, state);
    Open();
    EXPECT_FALSE(game.IsShown("infoPanel"));
    game.Tap("species1");
    EXPECT_EQ(game.Find("species1/IconImage")->Get<Image>().GetSprite()->path, icon);
    EXPECT_EQ(game.IsShown("species1/NumberText"), isNumbered);
    EXPECT_EQ(game.IsShown("species1/newNote"), state == Appear);
    EXPECT_EQ(game.IsShown("Name"), isKnown);
    EXPECT_EQ(game.IsShown("EmptyPicturePanel"), !isKnown);
    EXPECT_EQ(game.TextOf("Height"), "10-150") << "any card tells what its species needs";
    game.Tap("close");
  }
}

TEST_F(EncyclopaediaTest, TheInformationTellsNeedsLooksAndTheSpecialCondition) {
  Set(1, 0, Discover);
  // A second look that has merely appeared is what puts the dot on the button of the looks.
  Set(1, 2, Appear);
  Open();
  game.Tap("species1");
  EXPECT_EQ(game.TextOf("Number"), "# 01");
  EXPECT_EQ(game.TextOf("Height"), "10-150");
  EXPECT_EQ(game.TextOf("Food"), "06");
  EXPECT_TRUE(game.IsShown("habitats/Grassland") && game.IsShown("habitats/Bush") && game.IsShown("SkinButtonDot"));
  EXPECT_FALSE(game.IsShown("habitats/Forest") || game.IsShown("Special"));

  game.Tap("looks");
  EXPECT_EQ(game.Find("IconGrid")->ChildCount(), 3);
  EXPECT_EQ(game.TextOf("IconGrid/IconName"), Localize(Text::SkinName(static_cast<int>(MonsterSkinType::Mutation))));
  game.Tap("SkinPanel/close");

  // The panel is still open here; Open serves to reach its controller, and selecting the stag has
  // to turn to the page that holds it.
  Open().SelectTarget(Species::ForestStag);
  EXPECT_EQ(game.Find("pageview")->Get<UIPageView>().CurrentPage(), 1);
  game.Tap("Special");
  // The expected text is derived from the table's condition, so the test holds if the stag is
  // given another one.
  const int condition = Tables().GetMonsterTableByID(Species::ForestStag).SpecialCondition;
  EXPECT_EQ(game.TextOf("TextPopUp/content"), Localize(Text::SpecialCondition(condition)));
}

// Pages out of sight may be filled in later, but each must be whole, in its place and up to date once it is seen.
TEST_F(EncyclopaediaTest, EveryPageHoldsItsOwnSpeciesInTheirPresentState) {
  const auto iconOf = [&](int species) { return game.Find(fmt::format("species{}", species)); };
  // An image that has no sprite yet gives an empty path, so a card that is not filled in fails the
  // comparison instead of crashing.
  const auto spriteOf = [&](int species) {
    const SpriteRef sprite = game.Find(fmt::format("species{}/IconImage", species))->Get<Image>().GetSprite();
    return sprite ? sprite->path : "";
  };
  // The last row of the table lies on the last page, away from species 14, and so tests a page
  // that may be built late.
  const int last = std::prev(Tables()._MonsterTable.end())->id;
  Set(14, 0, Discover);
  Set(last, 0, Extinct);
  Open().SelectTarget(14);
  // A single frame, because the page in view and its neighbours may not wait for later ones.
  game.Frame();
  const UIPageView& view = game.Find("pageview")->Get<UIPageView>();
  for (int row = 0; const MonsterTableData& species : Tables()._MonsterTable) {
    // The row is counted before the far pages are skipped; otherwise the species after a skipped
    // one would be assigned to the wrong page.
    const int page = row++ / UIIllustration::IconPerPage;
    if (std::abs(page - view.CurrentPage()) > 1) continue;
    ASSERT_TRUE(iconOf(species.id)) << "the page in view and those beside it are there at once: " << species.id;
  }
  EXPECT_EQ(spriteOf(14), "MonsterIcon/Icon_014");
  EXPECT_TRUE(game.IsShown("species14/selection"));
  EXPECT_EQ(game.TextOf("progressText"),
            fmt::format("{} / {}", Player::Instance()->CountDiscoveredSpecies(), Tables().GetMonsterTableSize()));

  // After a second the pages out of sight must be there too, each card under the page that its row
  // in the table gives.
  game.RunFor(1);
  for (int row = 0; const MonsterTableData& species : Tables()._MonsterTable) {
    const SceneObject* icon = iconOf(species.id);
    ASSERT_TRUE(icon) << species.id;
    EXPECT_EQ(icon->Parent(), &view.Page(row++ / UIIllustration::IconPerPage)) << species.id;
  }
  EXPECT_EQ(spriteOf(last), fmt::format("MonsterIcon/Icon_{:03}_Extinct", last));

  game.Tap("close");
  // The state changes while the panel is closed, so a card kept from the first opening would still
  // show the extinct icon.
  Set(last, 0, Discover);
  Open();
  game.Frame();
  EXPECT_EQ(spriteOf(last), fmt::format("MonsterIcon/Icon_{:03}", last)) << "a page built late shows the news";
  EXPECT_EQ(spriteOf(14), "MonsterIcon/Icon_014");
  EXPECT_FALSE(game.IsShown("species14/selection"));
  EXPECT_FALSE(game.IsShown(fmt::format("species{}/NumberText", last)));
  // Species 15 was never touched and keeps its number, while the last species, now discovered, has
  // lost it.
  EXPECT_TRUE(game.IsShown("species15/NumberText"));
}

TEST_F(EncyclopaediaTest, TheGroupPhotoGathersThoseWhoWereSeen) {
  // Looked up anew at each call, since the stage exists only while the photo is being taken; null
  // means that it is gone.
  const auto rig = [] { return Scene::Current().Root().Find("MonsterNode"); };
  // Any look counts, not just look 0: species 1 has appeared in look 1 alone and is in the
  // picture. Species 3 has disappeared and is left out.
  Set(1, 1, Appear);
  Set(2, 0, Extinct);
  Set(3, 0, Disappear);
  Open();
  game.Tap("groupPhoto");
  // The stage has to be inspected before Settle lets the photo finish and takes it down.
  game.Frames(2);
  // Every species has its animal on the stage; those that were not seen are merely inactive.
  ASSERT_EQ(rig()->ChildCount(), Tables().GetMonsterTableSize());
  for (const SceneObject* animal : rig()->Children()) {
    EXPECT_EQ(animal->IsActive(), animal->Name() == "Animal001" || animal->Name() == "Animal002") << animal->Name();
  }
  game.Settle();
  EXPECT_EQ(rig(), nullptr);
  ASSERT_EQ(game.platform.share.images.size(), 1u);
  EXPECT_TRUE(ReadPhoto(game.platform.share.images[0].file));
  EXPECT_EQ(Player::Data().AchievementCounter(AchievementCounter::Anchorperson), 1);

  game.Tap("groupPhoto");
  // Goes back while the photo is still under way, so the stage has to be removed without the photo
  // finishing.
  game.PressBack();
  EXPECT_EQ(rig(), nullptr) << "closing the screen leaves no stage behind";
}

}  // namespace
}  // namespace pallidora
