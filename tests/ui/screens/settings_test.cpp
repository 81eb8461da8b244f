#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "foundation/text/localize.h"
#include "support/game_test.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

class SettingsTest : public GameTest {
 protected:
  void OpenSettings() {
    game.StartPlaying();
    UI().Open(UITAG::Setting);
  }
  int Skips() const { return game.platform.analytics.Count(AnalyticsEvent::InformationSkip()); }
};

TEST_F(SettingsTest, EachSwitchIsSavedAtOnce) {
  OpenSettings();
  for (const auto& [part, setting] : {std::pair{"musicSwitch", &PlayerData::isMusicOn},
                                      {"seSwitch", &PlayerData::isSEOn},
                                      {"informSwitch", &PlayerData::isInformOn},
                                      {"weatherSwitch", &PlayerData::isWeatherOn},
                                      {"animalSwitch", &PlayerData::isAnimalOn}}) {
    const bool before = Player::Data().*setting;
    const std::string save = game.platform.preferences.GetString("Save");
    game.Tap(part);
    EXPECT_NE(Player::Data().*setting, before) << part;
    EXPECT_NE(game.platform.preferences.GetString("Save"), save) << part;
  }
}

TEST_F(SettingsTest, LabelsFollowTheLanguageAndPickersReturnToTheSettings) {
  OpenSettings();
  game.Tap("language");
  game.Tap(game.Find("LanguageSelect/grid")->Child(5));
  game.Tap("LanguageSelect/close");
  EXPECT_EQ(game.TextOf("Setting/windowTitle"), "Einstellungen");
  EXPECT_EQ(game.TextOf("currentLanguage"), "Deutsch");

  game.Tap("graphics");
  game.Tap(game.Find("GraphicLevelSelect/grid")->Child(0));
  game.PressBack();
  EXPECT_EQ(game.TextOf("CurrentGraphicLevel"), Localize(Text::GraphicsLow));

  game.Tap("CreditTab");
  game.Tap("credits");
  game.Tap("Credits/close");
  EXPECT_EQ(UI().CurrentOpenedNormalUI, UITAG::Setting);

  game.Restart();
  EXPECT_EQ(Player::Data().currentLanguage, DeviceLanguage::German);
  EXPECT_EQ(Player::Data().graphicLevel, GraphicLevel::Low);
}

TEST_F(SettingsTest, FeedbackCarriesTheSave) {
  OpenSettings();
  game.Tap("CreditTab");
  game.Tap("report");
  EXPECT_THAT(game.platform.urlOpener.urls,
              testing::ElementsAre(
                  testing::AllOf(testing::StartsWith("mailto:feedback@example.org?subject=Feedback&body="),
                                 testing::EndsWith(PercentEncode(game.platform.preferences.GetString("Save"))))));
}

TEST_F(SettingsTest, InformationReturnsToTheSettingsAndOnlyAQuickCloseIsASkip) {
  OpenSettings();
  game.Tap("gameInfo");
  game.Tap("nextPage");
  game.Tap("UIInformation/close");
  EXPECT_EQ(UI().CurrentOpenedNormalUI, UITAG::Setting);
  EXPECT_EQ(Skips(), 0);

  game.Tap("gameInfo");
  game.Tap("UIInformation/close");
  EXPECT_EQ(Skips(), 1);
}

}  // namespace
}  // namespace pallidora
