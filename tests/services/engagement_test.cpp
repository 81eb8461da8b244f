/*
 * Checks the three ways the game calls a player back: the energy popup's report, the notifications
 * scheduled on leaving, and the request for a rating. Leave sends the scene to the background and
 * back and returns what was scheduled in between. LeavePhotoMode opens and closes the camera, the
 * moment at which the rating may be asked for. The tests change the player's data between such
 * trips and compare the outcomes.
 */
#include "core/player/player.h"
#include "foundation/text/localize.h"
#include "foundation/text/text_ids.h"
#include "support/game_test.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class EngagementTest : public GameTest {
 protected:
  void SetUp() override { game.StartPlaying(); }

  // What a trip to the background schedules: bodies and delays.
  std::vector<std::pair<std::string, int>> Leave() {
    Scene::Current().NotifyPause(true);
    std::vector<std::pair<std::string, int>> sent;
    // The list is copied before the scene resumes, because resuming must empty it, which the check
    // below confirms.
    for (const Notification& one : game.platform.notifications.scheduled)
      sent.emplace_back(one.body, one.delay.count());
    Scene::Current().NotifyPause(false);
    EXPECT_THAT(game.platform.notifications.scheduled, IsEmpty());
    return sent;
  }

  void LeavePhotoMode() {
    UI().Open(UITAG::CameraLayout);
    game.Tap("closeButton");
  }
};

TEST_F(EngagementTest, TheEnergyPopupReportsOnlyItsConfirmation) {
  for (const char* button : {"EnergyRewardsPopup/close", "EnergyRewardsPopup/confirm"}) {
    UI().Open(UITAG::EnergyRewardsPopup);
    game.Tap(button);
    EXPECT_FALSE(game.IsShown("EnergyRewardsPopup"));
  }
  // The popup is closed once and confirmed once, so a count of one means that closing reported
  // nothing.
  EXPECT_EQ(game.platform.analytics.Count(AnalyticsEvent::RewardedAdClick("Energy rewards")), 1);
}

TEST_F(EngagementTest, LeavingSchedulesWhatIsWorthComingBackFor) {
  Player& player = *Player::Instance();
  PlayerData& data = Player::Data();
  data.isInformOn = true;
  data.NextMonsterData = MonsterData::CreateWithID(1, player.GetAllTileGround().front());
  data.NextMonsterTick = 200;
  // Two visits are pending, but the expected list holds just the hotel's; the one at 57'595 ticks
  // brings no notification.
  for (const auto& [type, ticks] :
       {std::pair{IslandEventType::Hotel, 57'000}, {IslandEventType::MonsterHunter, 57'595}}) {
    const EventRef visit = player._EventManager._EventDataList.emplace_back(std::make_shared<EventData>());
    visit->_Type = type;
    visit->_Ticks = ticks;
  }
  // Taken before leaving, so that the expected delay comes from the state the notification is made
  // from.
  const int wait = static_cast<int>(player.GetNextMonsterTime());
  EXPECT_THAT(Leave(),
              ElementsAre(Pair(AnyOf(Localize(Text::NotifyNewCreature1), Localize(Text::NotifyNewCreature2)), wait),
                          Pair(Localize(Text::NotifyHotel), 910), Pair(Localize(Text::NotifyAfterOneDay), 86'400),
                          Pair(Localize(Text::NotifyAfterOneWeek), 604'800)));

  // Once a look of species 1 has been met, even if it is now extinct, the message names the
  // creature instead of using one of the two anonymous texts.
  player.IllustrationOf(1).SetCurrentSkinState(0, MonsterState::Extinct);
  EXPECT_EQ(Leave().front().first, Localize(Text::NotifyKnownCreature, "Hedgehog"));
  // A creature due in 5 ticks is not announced, which leaves three of the four notifications.
  data.NextMonsterTick = 5;
  EXPECT_EQ(Leave().size(), 3u);
  data.isInformOn = false;
  EXPECT_THAT(Leave(), IsEmpty());
}

TEST_F(EngagementTest, TheRatingIsAskedForAfterADiscoveryUntilItIsAnswered) {
  LeavePhotoMode();
  EXPECT_FALSE(UI().IsShown(UITAG::Rating));

  Player::Data().AchievementCounter(AchievementCounter::Biologist) = 1;
  // The second tap needs the question on screen again, so "later" must have kept it open; after
  // "never" it stays away.
  for (const char* answer : {"later", "never"}) {
    LeavePhotoMode();
    game.Tap(answer);
  }
  LeavePhotoMode();
  EXPECT_FALSE(UI().IsShown(UITAG::Rating));
  EXPECT_THAT(game.platform.urlOpener.urls, IsEmpty());

  // Clearing the flag brings the question back, this time to follow the answer that opens the
  // store page.
  Player::Data().HasRate = false;
  LeavePhotoMode();
  game.Tap("rate");
  EXPECT_TRUE(Player::Data().HasRate);
  EXPECT_THAT(game.platform.urlOpener.urls, ElementsAre(game.platform.settings.storePageUrl));

  Player::Data().HasRate = false;
  // While the ending is open the rating refuses to open and says so by returning false.
  UI().Open(UITAG::Ending);
  EXPECT_FALSE(UI().GetUIController(UITAG::Rating).OpenUI());
}

}  // namespace
}  // namespace pallidora
