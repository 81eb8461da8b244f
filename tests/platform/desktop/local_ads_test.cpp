#include <gmock/gmock.h>

#include "platform/desktop/local_ad_networks.h"
#include "platform/desktop/local_consent_form.h"
#include "support/temporary_folder.h"

namespace pallidora {
namespace {

using testing::ElementsAre;

class LocalAdsTest : public testing::Test, public AdPresenter {
 protected:
  LocalAdsTest() {
    stage.SetPresenter(this);
    mediation.Initialize("key", {[this] { heard.push_back("reward"); }, [this] { heard.push_back("closed"); }});
  }

  void ShowClip(const AdClip&, std::function<void()> closeEarly) override {
    showing = true;
    // Kept so that a test can close the clip at any moment, even after it has ended.
    close = closeEarly;
  }
  void UpdateClip(const AdClip&) override {}
  void HideClip() override { showing = false; }
  void AskConsent(std::function<void(bool)> reply) override { answer = reply; }

  // In frames, as the game passes it.
  void Pass(float seconds) {
    constexpr float kFrame = 1.f / 60;
    // The last step is cut to what remains. Pass(0) does not advance the stage at all and just
    // delivers the waiting answers.
    for (; seconds > 0; seconds -= kFrame) stage.Advance(std::min(seconds, kFrame));
    results.Deliver();
  }

  // The stage holds on to the queue and the mediation to the stage, so they are declared in this
  // order.
  ResultQueue results;
  AdStage stage{results};
  LocalMediationAds mediation{stage};
  std::vector<std::string> heard;
  bool showing = false;
  std::function<void()> close;
  std::function<void(bool)> answer;
};

TEST_F(LocalAdsTest, ADirectAdPaysOnceAtItsEndAndIsThenSpent) {
  std::unique_ptr<RewardedAd> ad;
  LocalDirectAds direct(stage, results);
  direct.LoadRewardedAd("unit", [&](auto loaded, auto&) { ad = std::move(loaded); });
  Pass(0);
  ad->Show([this] { heard.push_back("reward"); });
  // One frame as long as the whole clip must count for less than a second, because the clip is
  // still showing after a further kClipSeconds - 1.
  stage.Advance(AdStage::kClipSeconds);  // a frame that the machine held up
  Pass(AdStage::kClipSeconds - 1);
  EXPECT_TRUE(showing && heard.empty());
  // The stage is taken by the direct ad, so the other network has nothing to offer meanwhile.
  EXPECT_FALSE(mediation.IsRewardedVideoAvailable());

  Pass(1);
  // Waiting for another clip's length must not pay a second time.
  Pass(AdStage::kClipSeconds);
  EXPECT_THAT(heard, ElementsAre("reward"));
  EXPECT_FALSE(showing);
  EXPECT_FALSE(ad->CanShow());
}

TEST_F(LocalAdsTest, OnlyAVideoWatchedToItsEndPays) {
  mediation.ShowRewardedVideo();
  // Copied, because the next clip overwrites `close`.
  const auto closeFirst = close;
  closeFirst();
  Pass(AdStage::kClipSeconds);
  EXPECT_THAT(heard, ElementsAre("closed"));

  mediation.ShowRewardedVideo();
  // The first clip's close must not touch the second, which would otherwise end without its
  // reward.
  closeFirst();
  mediation.SetPaused(true);
  // A full clip's length passes while paused, and the clip must neither advance nor end.
  Pass(AdStage::kClipSeconds);
  EXPECT_TRUE(showing);
  mediation.SetPaused(false);
  Pass(AdStage::kClipSeconds);
  EXPECT_THAT(heard, ElementsAre("closed", "reward", "closed"));

  mediation.ShowRewardedVideo();
  // Losing the presenter in the middle of a clip closes it without a reward.
  stage.SetPresenter(nullptr);
  Pass(AdStage::kClipSeconds);
  EXPECT_THAT(heard, ElementsAre("closed", "reward", "closed", "closed"));
  EXPECT_FALSE(mediation.IsRewardedVideoAvailable());
}

TEST_F(LocalAdsTest, AClipClosedEvenInItsLastFramePaysNothingOnEitherNetwork) {
  LocalDirectAds direct(stage, results);
  // After one second, two seconds before the end, and a single frame before it.
  for (const float watched : {1.f, AdStage::kClipSeconds - 2, AdStage::kClipSeconds - 1.f / 60}) {
    SCOPED_TRACE(watched);
    std::unique_ptr<RewardedAd> ad;
    direct.LoadRewardedAd("unit", [&](auto loaded, auto&) { ad = std::move(loaded); });
    Pass(0);
    for (const auto& show : std::initializer_list<std::function<void()>>{
             [&] { ad->Show([this] { heard.push_back("reward"); }); }, [&] { mediation.ShowRewardedVideo(); }}) {
      heard.clear();
      show();
      Pass(watched);
      ASSERT_TRUE(showing);
      close();
      Pass(AdStage::kClipSeconds);
      // The mediation still reports "closed" here, so only the reward must be missing.
      EXPECT_THAT(heard, testing::Not(testing::Contains("reward")));
      EXPECT_FALSE(showing);
    }
  }
}

TEST_F(LocalAdsTest, ALaterIsKeptForAWeekAndAYesForGood) {
  using namespace std::chrono_literals;
  const TemporaryFolder folder;
  const DateTime start = MakeDateTime(2027, 1, 4, 12);
  ManualClock clock(start);
  struct Run {
    Duration sinceStart;
    bool isAsked, agrees;
  };
  // The runs share one consent file, so each builds on those before. The refusal at the start
  // holds until a minute short of seven days, and at seven days the question returns. A clock set
  // back to before the last refusal asks again, and the yes given then still holds after 400 days.
  const Run runs[] = {{0s, true, false},      {1min, false, false}, {7 * 24h - 1min, false, false},
                      {7 * 24h, true, false}, {-24h, true, true},   {400 * 24h, false, true}};
  for (const auto& [sinceStart, isAsked, agrees] : runs) {
    SCOPED_TRACE(ToSeconds(sinceStart));
    clock.Set(start + sinceStart);
    // The stage and the answer outlive the form, so they are reset as if the game had just
    // started. What was agreed can then come only from the file.
    stage.declined = false;
    answer = nullptr;
    bool reported = false;
    LocalConsentForm form(folder / "consent", stage, results, clock);
    form.UpdateInformation(false, [&](auto&) { form.ShowIfRequired([&](auto& error) { reported = !error; }); });
    // Delivers the information, whose callback asks for the form. Advance can then put the
    // question.
    Pass(0);
    form.Advance();
    ASSERT_EQ(answer != nullptr, isAsked);
    if (answer) answer(agrees);
    Pass(0);
    EXPECT_TRUE(reported);
    EXPECT_EQ(form.CanRequestAds(), agrees);
    EXPECT_EQ(mediation.IsRewardedVideoAvailable(), agrees);
  }
}

}  // namespace
}  // namespace pallidora
