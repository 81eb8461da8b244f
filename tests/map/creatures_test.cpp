/*
 * Checks the views of the creatures on the map: their looks, the anchors they stand on, when they
 * can be tapped and what a tap does under different tools. Spawn places a creature on a tile and
 * gives back its view, while the creature's own data is reached through _monsterData. A new
 * creature first has to settle before it takes taps, so most tap tests wait for that. Views can be
 * taken down and built again while the data lives on, so tests that cross such a point hold a
 * Handle or the data, not a reference to the view.
 */
#include <set>

#include "engine/input/collider.h"
#include "engine/world/camera.h"
#include "engine/world/graphic.h"
#include "foundation/species_ids.h"
#include "foundation/text/localize.h"
#include "map/input/map_taps.h"
#include "support/map_test.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

constexpr int kRabbit = 2, kSalmon = 33, kGoat = 64, kPenguin = 69;

class CreatureTest : public MapTest {
 protected:
  // Settled in the meadow, and known to the player.
  MonsterView& Acquaintance(int species) {
    MonsterView& view = Spawn(species, Meadow());
    // Marked as discovered beforehand, because the first tap on an unknown species discovers it
    // and opens the share panel instead of greeting.
    Player::Instance()->IllustrationOf(species).SetCurrentSkinState(0, MonsterState::Discover);
    LetCreaturesSettle();
    return view;
  }
  // The view's parent is its anchor, and the anchor's parent is the named group of anchors.
  static std::string AnchorsOf(const MonsterView& view) { return view.Object().Parent()->Parent()->Name(); }
  static bool TakesTaps(const MonsterView& view) { return view.Reaction().Get<Collider>().IsEnabled(); }
  static int Bubbles(const MonsterView& view) { return view.Reaction().EmotionRoot->ChildCount(); }
};

TEST_F(CreatureTest, EveryLookOfEverySpeciesHasAViewThatCanBeTappedAndNoOtherLookHas) {
  for (const MonsterTableData& species : Tables()._MonsterTable) {
    for (int look = 0; look < species.LookCount(); ++look) {
      const MonsterView& view = Spawn(species.id, Tile(11, 9), look);
      EXPECT_TRUE(view.Object().IsActive()) << species.id;
      const Rect target = view.Reaction().Get<Collider>().Bounds();
      // Emotion bubbles start above the middle of the tap target.
      EXPECT_GT(view.Reaction().EmotionRoot->Position().y, target.Center().y) << species.id;
      // The tap target must lie within the cull radius, or a creature could be passed over while
      // part of its target is in view.
      EXPECT_TRUE(Rect::Around(PlaceOf(view), Vec2{2 * view.Object().CullRadius()}).Contains(target)) << species.id;
      // Frees the place, so that the next look finds an anchor on the same tile.
      Tile(11, 9).RemoveMonster(view._monsterData);
    }
  }
  EXPECT_ANY_THROW(Spawn(kHedgehog, Meadow(), 6));
  // Takes the expected error out of the harness's list while checking it, which leaves the list
  // empty.
  EXPECT_THAT(std::exchange(game.errors.lines, {}), testing::ElementsAre("ERROR: ID 1monsterview not exist!!"));
}

// The map passes over a creature, and its animator stops posing it, while the point that each is on lies farther out of
// view than its cull radius: so nothing that they draw may lie farther from that point, across or up.
TEST_F(CreatureTest, EveryLookOfEverySpeciesStaysWithinItsCullRadiiAsItMovesAndEmotes) {
  // Measures the larger of the distances across and up, not the diagonal. Bounds from (-1, 0) to
  // (0.5, 2) around the origin give 2.
  const auto reach = [](const SceneObject& top) {
    const Vec2 origin = top.WorldTransform().origin;
    float farthest = 0;
    for (const SceneObject* part : top.Descendants()) {
      const Graphic* graphic = part->OwnGraphic();
      // Parts that are inactive, disabled or fully transparent draw nothing and do not count.
      if (!graphic || !part->IsActiveInHierarchy() || !graphic->IsEnabled() || part->WorldAlpha() <= 0) continue;
      const Rect bounds = graphic->Bounds();
      for (const Vec2 corner : {bounds.Min(), bounds.Max()}) {
        farthest = std::max({farthest, std::abs(corner.x - origin.x), std::abs(corner.y - origin.y)});
      }
    }
    return farthest;
  };
  constexpr int kEmotions = static_cast<int>(EmotionType::Science) + 1;
  // Runs on from creature to creature, so the kinds of bubble are spread over the species instead
  // of beginning anew with each.
  int emotion = 0;
  for (const MonsterTableData& species : Tables()._MonsterTable) {
    for (int look = 0; look < species.LookCount(); ++look) {
      MonsterView& spawned = Spawn(species.id, Tile(11, 9), look);
      const MonsterRef creature = spawned._monsterData;
      // At the largest that creatures grow to, either way round, and on its floe if it has one.
      spawned.Object().SetScale({look % 2 ? -1.f : 1.f, 1});
      spawned.AnimalAnimatorTrigger("WithIce");
      // Handles, because frames pass in the loop below and the view may go away meanwhile; the
      // loop then ends.
      const Handle<MonsterView> view = spawned;
      const Handle<Animator> gait = spawned.Object().Find("figure/picture")->Get<Animator>();
      // Long enough for each gait's loop, and for three bubbles of every kind in turn.
      for (int frame = 0; frame < 70 && view; ++frame) {
        // Waits until the last bubble is gone before showing the next kind.
        if (Bubbles(*view) == 0) view->Reaction().ShowEmotion(static_cast<EmotionType>(emotion++ % kEmotions));
        ASSERT_LE(reach(view->Object()), view->Object().CullRadius()) << species.id << " " << look;
        // The animator has its own radius, measured from its own object and not from the view's.
        ASSERT_LE(reach(gait->Object()), gait->CullRadius()) << species.id << " " << look;
        game.Frame({}, 0.1f);
      }
      Tile(11, 9).RemoveMonster(creature);
    }
  }
  // Makes sure the loops really showed the bubbles, since a loop that ended early would pass
  // without checking anything.
  EXPECT_GT(emotion, 3 * kEmotions);
}

TEST_F(CreatureTest, NewcomersMakeRoomForEachOtherAndThenTakeTapsIfTheToolAllows) {
  MonsterView &first = Spawn(kHedgehog, Meadow()), &second = Spawn(kHedgehog, Meadow());
  // At 2.5 seconds the newcomers are still settling, and at 3.5 they take taps.
  game.RunFor(2.5f, 0.05f);
  EXPECT_FALSE(TakesTaps(first));
  game.RunFor(1, 0.05f);
  EXPECT_TRUE(TakesTaps(first));
  EXPECT_GT(glm::distance(PlaceOf(first), PlaceOf(second)), 0.65f);
  // The depth follows the height of the place on the map.
  EXPECT_NEAR(first.Object().Position().z, PlaceOf(first).y, 0.001f);

  Spawn(kRabbit, Tile(8, 5));
  Views().SetMonsterTouchColliderEnable(false);
  // The switch does not act at once: the hedgehog still takes taps right after the call and has
  // stopped 1.2 seconds later.
  EXPECT_TRUE(TakesTaps(first));
  game.RunFor(1.2f, 0.1f);
  EXPECT_FALSE(TakesTaps(first));
}

TEST_F(CreatureTest, AnAnchorHoldsOneCreatureAndThoseWithoutOneAreHidden) {
  EXPECT_EQ(AnchorsOf(Spawn(kSalmon, Tile(12, 6))), "_RiverLocation");
  const MonsterView& first = Spawn(kSalmon, Tile(18, 7));
  EXPECT_EQ(AnchorsOf(first), "_RiverLocation2");
  const int anchors = first.Object().Parent()->Parent()->ChildCount();
  // A set of anchors, so two salmon on the same one would make it smaller than the number of
  // anchors.
  std::set<SceneObject*> taken{first.Object().Parent()};
  for (int i = 1; i < anchors; ++i) taken.insert(Spawn(kSalmon, Tile(18, 7)).Object().Parent());
  EXPECT_EQ(std::ssize(taken), anchors);
  // With the anchors full, one more salmon gets a view, but a hidden one.
  EXPECT_FALSE(Spawn(kSalmon, Tile(18, 7)).Object().IsActive());
  // The salmon that fill the anchors, the hidden one, and the one on the first tile.
  EXPECT_EQ(Views().GetMonsterViewCountByID(kSalmon), anchors + 2);

  Tile(18, 7).RemoveMonster(first._monsterData);
  // The removal has freed an anchor, so this newcomer is shown.
  EXPECT_TRUE(Spawn(kSalmon, Tile(18, 7)).Object().IsActive());
  EXPECT_FALSE(Spawn(kGoat, Meadow()).Object().IsActive()) << "the hilltops are too far";
}

TEST_F(CreatureTest, IceCreaturesMoveAsTheIceGrows) {
  const MonsterView &inland = Spawn(kPenguin, Tile(23, 12)), &coastal = Spawn(kPenguin, Tile(26, 13));
  EXPECT_EQ(AnchorsOf(inland), "_OceanLocation");
  for (TileGround* tile : Player::Instance()->TilesWhere([](auto& tile) { return tile._Height == 0; })) {
    // Raises the tiles at height 0 well beyond their third water threshold, so that ice grows
    // there.
    tile->SetWater(tile->GetWaterRankArray()[2] + 99);
  }
  game.LookAt(PlaceOf(coastal));
  game.RunFor(6, 0.1f);
  EXPECT_EQ(AnchorsOf(inland), "_IceMountainLocation");
  EXPECT_EQ(AnchorsOf(coastal), "_OceanLocation");
  // The floe belongs to the one still in the ocean; on the ice mountain it is put away.
  EXPECT_FALSE(inland.Object().Find("floe")->IsActive());
  EXPECT_TRUE(coastal.Object().Find("floe")->IsActive());
}

TEST_F(CreatureTest, ARebuildBringsBackTheShownAndTheNeedyWhoThenAskForHelpAFewAtATime) {
  Player::Instance()->setPauseUpdate(true);
  std::vector<MonsterRef> creatures;
  for (int i = 0; i < 81; ++i) {
    creatures.push_back(Spawn(kHedgehog, Meadow())._monsterData);
    // Creature 0 is neither shown nor hungry, creature 1 is shown, and the other 79 are hungry. So
    // 80 of the 81 come back.
    creatures.back()->_IsShow = i == 1;
    creatures.back()->_hungry = i > 1;
  }
  const Handle<MonsterView> old = Views().GetMonsterViewByMonsterData(creatures[1]);
  // One frame of ten minutes makes the map build its views again, which empties the handle to the
  // old one.
  game.Frame({}, 600);
  game.Frame();
  EXPECT_FALSE(old);
  EXPECT_FALSE(Views().isMonsterViewExist(creatures[0]));
  ASSERT_EQ(Views().GetMonsterViewCountByID(kHedgehog), 80);

  game.RunFor(1.6f, 0.1f);
  // Of the 79 hungry creatures, only three have put up a bubble so far.
  EXPECT_EQ(std::ranges::count_if(Views().MonsterOnArea({0, 0}, 100), [](auto* view) { return Bubbles(*view); }), 3);
}

TEST_F(CreatureTest, TheFirstTapDiscoversAndPhotographsAndLaterOnesGreet) {
  Player::Data().HasRate = true;
  const MonsterView &hedgehog = Spawn(kHedgehog, Meadow()), &rabbit = Spawn(kRabbit, Tile(12, 5));
  LetCreaturesSettle();
  for (const MonsterView* view : {&hedgehog, &rabbit}) {
    game.LookAt(PlaceOf(*view), 4);
    TapCreature(*view);
    game.RunUntil([&] { return game.IsShown("SharePanel"); });
    // The camera has come to rest on the creature by the time its photo is offered.
    EXPECT_LT(glm::distance(Vec2{Camera::Main().Position()}, PlaceOf(view->Reaction())), 0.05f);
    game.Tap("closeButton");
    EXPECT_THAT(Player::Instance()->IllustrationOf(view->_monsterData->_MonsterID).fileList, testing::SizeIs(1));
  }
  EXPECT_EQ(Count(AchievementCounter::Biologist), 2);
  // Two discoveries complete the tutorial only once.
  EXPECT_EQ(game.platform.analytics.Count(AnalyticsEvent::TutorialComplete()), 1);

  // Moves the cloud far off, so that it cannot take the taps meant for the rabbit.
  Cloud().MoveTo({-100, -100, CloudManager::kDepth}, 0, false);
  game.RunUntil([&] { return Bubbles(rabbit) == 0; });
  TapCreature(rabbit);
  TapCreature(rabbit);
  // The second tap comes while the first bubble is up and adds neither a bubble nor a count.
  EXPECT_EQ(Bubbles(rabbit), 1);
  EXPECT_EQ(Count(AchievementCounter::Breeder), 1);
}

TEST_F(CreatureTest, NeitherASlipOfTheFingerNorTheMouseWheelGreetsACreature) {
  const MonsterView& view = Acquaintance(kHedgehog);
  game.LookAt(PlaceOf(view.Reaction()));
  game.Drag(kScreenCentre, kScreenCentre + Vec2{6, 0});
  game.Pinch(kScreenCentre, 16, 18);
  EXPECT_EQ(Count(AchievementCounter::Breeder), 0);
  // A plain tap on the same creature does count, so the zero above is not due to a creature that
  // could not be reached.
  TapCreature(view);
  EXPECT_EQ(Count(AchievementCounter::Breeder), 1);
}

TEST_F(CreatureTest, GenesAreStoredOnlyOnceThePlayerAgrees) {
  const MonsterView& view = Acquaintance(kHedgehog);
  const int genes = ItemBagManager::TranslateCreatureToItem(kHedgehog, 0);
  Give(Item::DnaBottle);
  const int bottles = InBag(Item::DnaBottle);
  GameController::Instance()->SetCurrentControlState(ControlState::ECS_ControlStoreDNA);
  for (const char* answer : {"noButton", "yesButton"}) {
    // Still zero in the second round, which shows that declining stored nothing. The tool also
    // stays in hand after a refusal, as the next tap asks again.
    EXPECT_EQ(InBag(genes), 0);
    TapCreature(view);
    game.Tap(answer);
  }
  EXPECT_EQ(InBag(genes), 1);
  EXPECT_EQ(InBag(Item::DnaBottle), bottles - 1);
  EXPECT_EQ(Mode(), ControlState::ECS_None);
}

TEST_F(CreatureTest, PoisonSparesTheImmortalAndThoseWhoLeaveBeforeTheAnswer) {
  int poisoned = 0;
  // Replaces what normally follows a poisoning with a counter.
  MapTaps::Current().CreaturePoisoned.DisconnectAll();
  MapTaps::Current().CreaturePoisoned.Connect(Player::Instance(), [&](auto&&...) { ++poisoned; });
  GameController::Instance()->SetCurrentControlState(ControlState::ECS_Poison);

  const MonsterView& statue = Acquaintance(Species::Moai);
  TapCreature(statue);
  EXPECT_EQ(game.TextOf("TextPopUp/content"), Localize(Text::CannotPoison));
  game.Tap("yesButton");
  Meadow().RemoveMonster(statue._monsterData);

  const MonsterView& leaver = Acquaintance(kHedgehog);
  TapCreature(leaver);
  // The creature leaves while the question is open, so the yes that follows has nobody to poison.
  Meadow().RemoveMonster(leaver._monsterData);
  game.Tap("yesButton");
  EXPECT_EQ(poisoned, 0);

  // Shows that the tool was still active and that an ordinary creature is poisoned once.
  TapCreature(Acquaintance(kRabbit));
  game.Tap("yesButton");
  EXPECT_EQ(poisoned, 1);
}

}  // namespace
}  // namespace pallidora
