/*
 * Drives the things that cross the sky, which are meteors, stars and hurricanes, through start,
 * flight, catch and daily limit. Objects are looked up by type in the running scene, since the
 * controllers make them as play goes on. The catch helpers wait for a target, tap it and see it
 * go, and the tests then read the player's record or the prizes kept by a recording presenter.
 * Clock jumps of 24 hours stand for a new day, while RunFor plays the seconds between falls.
 */
#include "engine/world/camera.h"
#include "events/campaigns/sky/falling_object.h"
#include "events/campaigns/sky/fourth_anniversary_controller.h"
#include "events/campaigns/sky/hurrican_object.h"
#include "events/campaigns/sky/shooting_meteor_controller.h"
#include "support/season_test.h"

namespace pallidora {
namespace {

using namespace std::chrono_literals;

struct PrizeRecorder final : ItemUsePresenter {
  void ShowCaughtItem(PlayerItem prize) override { caught.push_back(prize); }
  void ShowBoxPrize(PlayerItem prize) override { boxes.push_back(prize); }

  std::vector<PlayerItem> caught, boxes;
};

class SkyTest : public SeasonTest {
 protected:
  static const PrizeRecorder& RecordPrizes() {
    // The bag manager owns the recorder. The reference handed back is good only while this
    // presenter stays in place.
    auto& presenter = ItemBagManager::Instance()->presenter = std::make_unique<PrizeRecorder>();
    return static_cast<const PrizeRecorder&>(*presenter);
  }

  template <typename T>
  static T* InScene() {
    return Scene::Current().Root().FindInChildren<T>();
  }
  static Handle<HurricanObject> Hurricane() { return InScene<FourthAnniversaryController>()->currnetHurricanObject; }

  void CatchFalling() {
    game.RunUntil([] { return InScene<FallingObject>() != nullptr; });
    const SceneObject& falling = InScene<FallingObject>()->Object();
    // Waits until the object has sunk below the camera's centre, which brings it well into view
    // before the tap.
    game.RunUntil([&] { return falling.Position().y < Camera::Main().Position().y; });
    game.TapWorld(falling.Position());
    EXPECT_EQ(InScene<FallingObject>(), nullptr);
  }

  void CatchHurricane() {
    game.RunFor(1);
    const Handle<HurricanObject> hurricane = Hurricane();
    ASSERT_TRUE(hurricane);
    // The tap goes one unit above the object's position, and the camera moves there first so that
    // the point is on the screen.
    const Vec2 funnel = Vec2{hurricane->Object().Position()} + Vec2{0, 1};
    game.LookAt(funnel);
    game.TapWorld(funnel);
    game.TapWorld(funnel);
    game.RunUntil([&] { return !hurricane; });
  }
};

TEST_F(SkyTest, AFallStartsAwayFromTheMiddleAndEndsInTheOtherHalf) {
  game.StartPlaying();
  // Draws of 300 and 600 are pushed outwards by a third of the width: 300 - 333 = -33 and 600 +
  // 333 = 933. The other three are kept as drawn.
  for (const auto& [drawn, start] : {std::pair{200, 200}, {300, -33}, {500, 500}, {600, 933}, {800, 800}}) {
    const FallColumns columns = FallColumns::From(drawn, 1000);
    EXPECT_EQ(columns.start, start);
    // The macro gets two arguments here: whether the end is left of 500, and whether the start is
    // right of it. Both must agree.
    EXPECT_EQ(columns.end<500, start> 500) << drawn;
  }
}

TEST_F(SkyTest, AMeteorFallsHeadFirstAndIsGoneBelowTheScreen) {
  game.StartPlaying();
  for (int fall = 0; fall < 8; ++fall) {
    const Handle<SceneObject> meteor = InScene<ShootingMeteorController>()->GenerateShootingMeteor();
    const Vec2 start = meteor->Position();
    EXPECT_GT(start.y, Camera::Main().Visible().Max().y);
    game.RunFor(0.5f, 0.1f);
    // The head points along (-1, -0.9) in the picture's own space. A dot product of 1 with the way
    // travelled means the two directions match.
    const Vec2 head = glm::normalize(meteor->WorldTransform().ApplyToVector({-1, -0.9f}));
    EXPECT_NEAR(glm::dot(head, glm::normalize(Vec2{meteor->Position()} - start)), 1, 0.001f);
    game.RunFor(12, 0.25f);
    EXPECT_FALSE(meteor);
  }
  EXPECT_EQ(Record().GetCollectCount(CollectEvent::MeteorEvent), 0);
}

TEST_F(SkyTest, ACaughtMeteorScoresAndCountsAgainstTheDay) {
  game.StartPlaying();
  InScene<ShootingMeteorController>()->GenerateShootingMeteor();
  CatchFalling();
  EXPECT_EQ(Record().GetCollectCount(CollectEvent::MeteorEvent), 1);
  // The day allows five catches, so one catch leaves 4, and the new day below brings the count
  // back to 5.
  EXPECT_EQ(Record().MeteorCollectTimes, 4);
  game.clock.Advance(24h);
  game.Frame();
  EXPECT_EQ(Record().MeteorCollectTimes, 5);
}

TEST_F(SkyTest, InItsWindowAMeteorFallsEveryFifteenSecondsUntilTheDaysFiveAreCaught) {
  game.StartPlaying();
  const auto meteors = [] { return InScene<FallingObject>() != nullptr; };
  game.RunFor(40, 0.25f);
  EXPECT_FALSE(meteors()) << "the shipped window has opened";

  // The 40 seconds with the window shut do not count towards the first fall: nothing comes within
  // 14.5 seconds of opening, but one has come by 15.5.
  InScene<ShootingMeteorController>()->isWindowOpen = [] { return true; };
  game.RunFor(14.5f, 0.25f);
  EXPECT_FALSE(meteors());
  game.RunFor(1, 0.25f);
  EXPECT_TRUE(meteors());
  for (int catches = 0; catches < 5; ++catches) CatchFalling();
  EXPECT_EQ(Record().GetCollectCount(CollectEvent::MeteorEvent), 5);
  EXPECT_EQ(Record().MeteorCollectTimes, 0);
  // Long enough for two more falls at 15 seconds each, had the day's catches not been used up.
  game.RunFor(40, 0.25f);
  EXPECT_FALSE(meteors());

  game.clock.Advance(24h);
  game.RunFor(15.5f, 0.25f);
  EXPECT_TRUE(meteors());
}

// The controller must be made during Pride, and the stars have other dates.
TEST_F(SkyTest, StarsFallUntilTheDaysOneIsCaught) {
  game.clock.Set(MakeDateTime(2021, 10, 25, 12));
  game.StartPlaying();
  Template("Sky/ShootingStars").Instantiate(Scene::Current().Root());
  game.clock.Set(MakeDateTime(2019, 10, 25, 12));
  const PrizeRecorder& prizes = RecordPrizes();
  CatchFalling();
  EXPECT_THAT(prizes.caught, testing::SizeIs(1));
  // The same 3.2 seconds bring a star on the next day, so the wait is long enough to show that
  // none comes today.
  game.RunFor(3.2f);
  EXPECT_EQ(InScene<FallingObject>(), nullptr);
  game.clock.Advance(24h);
  game.RunFor(3.2f);
  EXPECT_NE(InScene<FallingObject>(), nullptr);
}

TEST_F(SkyTest, HurricanesComeInPairsAcrossARestartAndOneMayLeaveABox) {
  game.StartPlaying([] { Record().GiftHurricanTimer = 1000; });
  CatchHurricane();
  Player::Instance()->SaveRecord();
  game.Restart(1h);

  InScene<FourthAnniversaryController>()->isAdditionalBox = true;
  // Set after the restart, so that the recorder belongs to the bag manager now in use.
  const PrizeRecorder& prizes = RecordPrizes();
  CatchHurricane();
  EXPECT_EQ(Record().GetCollectCount(CollectEvent::FourthAnniversary), 2);
  EXPECT_THAT(prizes.boxes, testing::SizeIs(1));

  game.RunFor(295, 1);
  EXPECT_FALSE(Hurricane());
  game.RunFor(10, 1);
  EXPECT_TRUE(Hurricane());
  EXPECT_NEAR(Record().GiftHurricanTimer, 2100, 2);
}

TEST_F(SkyTest, AHurricaneFrightensEachCellOnceAndWandersOnFromItsTarget) {
  game.StartPlaying();
  game.Frames(2);
  Settle(Meadow());
  int frights = 0;
  Player::Instance()->CreatureSaddened.Connect(Hurricane().Get(), [&](MonsterRef) { ++frights; });
  const Vec3 meadow = Meadow().Object().Position();
  // Put on the target from the start, the hurricane stays around one tile for the whole run. A
  // single fright shows that lingering does not repeat it.
  Hurricane()->Object().SetPosition(meadow);
  Hurricane()->MoveToTile(Meadow());
  game.RunFor(1.5f);
  EXPECT_EQ(frights, 1);
  EXPECT_NEAR(glm::distance(Vec2{Hurricane()->Object().Position()}, Vec2{meadow}), 0.55f, 0.03f);
}

}  // namespace
}  // namespace pallidora
