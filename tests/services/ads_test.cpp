#include "platform/desktop/ad_stage.h"
#include "services/ads/ad_manager.h"
#include "support/shop_test.h"

namespace pallidora {
namespace {

class AdsTest : public ShopTest {
 protected:
  void Offer() {
    ADManager::Instance()->FinishCallback = Action::Unowned([this] { ++rewards; });
    ADManager::Instance()->playAD();
  }

  FakeDirectAds& direct = game.platform.directAds;
  FakeMediationAds& mediation = game.platform.mediationAds;
  int rewards = 0;
};

TEST_F(AdsTest, TheNetworksTakeTurnsAndOnlyAWholeVideoPaysOnce) {
  Offer();
  EXPECT_EQ(direct.shows, 1);
  direct.Finish();
  EXPECT_EQ(rewards, 0);
  // Finish alone pays nothing, as the check above shows; the reward needs frames to run before it
  // reaches the callback.
  game.Frames(3);
  EXPECT_EQ(rewards, 1);

  Offer();
  mediation.Finish();
  game.Frames(3);
  EXPECT_EQ(rewards, 2);

  // The direct ad is spent, so the other network stands in while a new one loads.
  const int loads = direct.loads;
  // By turns this would be the direct network's video. Mediation shows its second one instead,
  // while direct.loads rises by one.
  Offer();
  mediation.Finish(false);
  game.Frames(3);
  EXPECT_EQ(mediation.shows, 2);
  EXPECT_EQ(direct.loads, loads + 1);
  EXPECT_EQ(rewards, 2);
  // Three offers count as three here, although the video that was cut short left the rewards at
  // two.
  EXPECT_EQ(Count(AchievementCounter::Trader), 3);
}

TEST_F(AdsTest, ATicketPaysAtOnceAndLeavesTheTurnsAlone) {
  Give(Item::AdSkip);
  Offer();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(InBag(Item::AdSkip), 0);
  // With the ticket used up, the next offer goes to the direct network, just as a first offer
  // would.
  EXPECT_EQ(direct.shows + mediation.shows, 0);
  Offer();
  EXPECT_EQ(direct.shows, 1);
}

TEST_F(AdsTest, TheFourthFailureInARowApologises) {
  direct.available = mediation.available = false;
  EXPECT_FALSE(ADManager::Instance()->isAdReady());
  for (const int text : {Text::NoVideo, Text::NoVideo, Text::NoVideo, Text::StillNoVideo}) {
    Offer();
    Answer(Localize(text));
  }
  // One video that gets shown ends the row of failures, even unfinished: the next failure brings
  // the ordinary message again, not the fourth one.
  mediation.available = true;
  Offer();
  mediation.available = false;
  Offer();
  Answer(Localize(Text::NoVideo));
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(game.errors.Contains("Rewarded ad failed to load"));
  game.errors.lines.clear();
}

TEST_F(AdsTest, AClipCoversEveryPanelAndBackOnlyClosesIt) {
  ResultQueue results;
  AdStage stage(results);
  stage.SetPresenter(game.platform.adPresenter);
  UI().Open(UITAG::Store);
  const auto watch = [&] {
    for (float left = AdStage::kClipSeconds; left > 0; left -= 0.1f) stage.Advance(0.1f);
  };
  const std::function<void()> endings[] = {[&] { game.Tap("theatre/close"); }, [&] { game.PressBack(); }, watch};
  std::vector<bool> watched;
  for (const auto& end : endings) {
    stage.Play(AdProvider::Direct, [&](bool toTheEnd) { watched.push_back(toTheEnd); });
    // The clip lies over the store, so its close button cannot be tapped until the clip has ended.
    EXPECT_ANY_THROW(game.Tap("Store/close"));
    end();
    // The ending is held in the queue, and the callback runs when it is delivered.
    results.Deliver();
    EXPECT_FALSE(game.IsShown("theatre"));
  }
  EXPECT_THAT(watched, testing::ElementsAre(false, false, true));
  EXPECT_TRUE(UI().IsShown(UITAG::Store));
}

TEST_F(AdsTest, TheConsentFormWaitsForAFreeMapAndOutlastsBack) {
  std::optional<bool> agreed;
  UI().Open(UITAG::Store);
  game.platform.adPresenter->AskConsent([&](bool answer) { agreed = answer; });
  game.Tap("Store/close");
  game.PressBack();
  EXPECT_FALSE(game.platform.device.IsQuitRequested());
  game.Tap("consentForm/decline");
  // An empty optional does not equal false, so this also proves that the form did answer.
  EXPECT_EQ(agreed, false);
  game.Settle();
  EXPECT_FALSE(game.IsShown("consentForm"));
}

}  // namespace

}  // namespace pallidora
