#include "core/player/player.h"
#include "core/save/save_system.h"
#include "core/startup/game_controller.h"
#include "engine/base/files.h"
#include "engine/widgets/toggle.h"
#include "foundation/text/localize.h"
#include "platform/desktop/folder_game_services.h"
#include "support/game_test.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

class SettingsTest : public GameTest {
 protected:
  // Starting play brings the sign-in at the start with it, so a test that replaces the cloud must
  // do so before this call.
  void OpenSettings() {
    game.StartPlaying();
    UI().Open(UITAG::Setting);
  }
  int Skips() const { return game.platform.analytics.Count(AnalyticsEvent::InformationSkip()); }
  bool CloudSwitchIsOn() const { return game.Find("AutoLoggin")->Get<Toggle>().IsOn(); }
  // Any change of a setting saves.
  void Save() { game.Tap("musicSwitch"); }
};

TEST_F(SettingsTest, EachSwitchIsSavedAtOnce) {
  OpenSettings();
  for (const auto& [part, setting] : {std::pair{"musicSwitch", &PlayerData::isMusicOn},
                                      {"seSwitch", &PlayerData::isSEOn},
                                      {"informSwitch", &PlayerData::isInformOn},
                                      {"weatherSwitch", &PlayerData::isWeatherOn},
                                      {"animalSwitch", &PlayerData::isAnimalOn}}) {
    const bool before = Player::Data().*setting;
    // The stored text is compared as well, since a changed field alone would not show that the tap
    // wrote the save.
    const std::string save = game.platform.preferences.GetString("Save");
    game.Tap(part);
    EXPECT_NE(Player::Data().*setting, before) << part;
    EXPECT_NE(game.platform.preferences.GetString("Save"), save) << part;
  }
}

TEST_F(SettingsTest, TheCloudSwitchSignsInWhenTurnedOnWarnsWhileSignedOutAndStaysAsSet) {
  FakeGameServices& cloud = game.platform.gameServices;
  OpenSettings();
  ASSERT_FALSE(CloudSwitchIsOn()) << "the sign-in at the start was refused";
  const int requests = cloud.signInRequests;

  // The taps alternate between on and off. This one signs in and is refused, the next turns the
  // switch off without a request, and the third, made after signInSucceeds is set, is the second
  // request.
  game.Tap("AutoLoggin");
  game.Frame();
  EXPECT_TRUE(CloudSwitchIsOn());
  EXPECT_EQ(cloud.signInRequests, requests + 1);
  EXPECT_TRUE(game.IsShown("networkWarning"));
  game.Tap("AutoLoggin");
  EXPECT_FALSE(game.IsShown("networkWarning"));
  EXPECT_EQ(cloud.signInRequests, requests + 1);

  cloud.signInSucceeds = true;
  game.Tap("AutoLoggin");
  game.Frames(3);
  EXPECT_FALSE(game.IsShown("networkWarning"));
  EXPECT_EQ(cloud.savedGames["Save"], SaveSystem::LocalText()) << "signing in saves to the cloud";

  game.Tap("AutoLoggin");
  Save();
  game.Frames(3);
  EXPECT_NE(cloud.savedGames["Save"], SaveSystem::LocalText());
  // Signing in would succeed by now, so a start that tried it would raise the count to requests +
  // 3.
  game.Restart();
  UI().Open(UITAG::Setting);
  EXPECT_FALSE(CloudSwitchIsOn());
  EXPECT_EQ(cloud.signInRequests, requests + 2) << "with the switch off, the start signs in no more";
}

// On the desktop the cloud is a folder, which the game never makes.
TEST_F(SettingsTest, WithTheCloudSwitchOnEachSaveIsCopiedIntoTheCloudFolder) {
  const std::filesystem::path folder = game.platform.device.storage.Path() / "cloud";
  const std::filesystem::path saveFile = folder / "Save.sav";
  game.platform.otherGameServices = std::make_unique<FolderGameServices>(folder, game.platform.Results());
  // Reads the file anew at each call. "none" takes the place of a file that can't be read, so a
  // missing copy fails the comparison with the save instead of stopping the test.
  const auto cloudText = [&] { return ReadFile(saveFile).value_or("none"); };
  OpenSettings();
  ASSERT_FALSE(CloudSwitchIsOn());

  game.Tap("AutoLoggin");
  game.Frame();
  EXPECT_TRUE(game.IsShown("networkWarning"));
  EXPECT_FALSE(std::filesystem::exists(folder));

  std::filesystem::create_directory(folder);
  // The refused sign-in left the switch on, so the first tap turns it off and the second tries
  // again, now that the folder exists.
  game.Tap("AutoLoggin");
  game.Tap("AutoLoggin");
  game.Frames(3);
  EXPECT_FALSE(game.IsShown("networkWarning"));
  EXPECT_EQ(cloudText(), SaveSystem::LocalText());
  Save();
  game.Frames(3);
  EXPECT_EQ(cloudText(), SaveSystem::LocalText());

  game.Tap("AutoLoggin");
  const std::string before = cloudText();
  Save();
  game.Frames(3);
  EXPECT_EQ(cloudText(), before);
  // Shows that Save did change the local text; without this, the unchanged cloud file would prove
  // nothing.
  EXPECT_NE(SaveSystem::LocalText(), before);
}

TEST_F(SettingsTest, EachLinkOpensItsOwnPage) {
  OpenSettings();
  game.Tap("CreditTab");
  const Settings& links = game.platform.settings;
  std::vector<std::string> expected;
  for (const auto& [part, url] : {std::pair{"storePage", &Settings::storePageUrl},
                                  {"about", &Settings::aboutUrl},
                                  {"social", &Settings::socialPageUrl},
                                  {"photos", &Settings::photoProfileUrl},
                                  {"terms", &Settings::termsOfUseUrl},
                                  {"policy", &Settings::privacyPolicyUrl}}) {
    game.Tap(part);
    expected.push_back(links.*url);
  }
  EXPECT_THAT(game.platform.urlOpener.urls, testing::ElementsAreArray(expected));
  EXPECT_TRUE(game.IsShown("CreditPanel")) << "the settings stay open behind the page";
}

TEST_F(SettingsTest, LabelsFollowTheLanguageAndPickersReturnToTheSettings) {
  OpenSettings();
  game.Tap("language");
  // The pickers are tapped by position: child 5 of this grid is German, and child 0 of the grid
  // below is the low graphics level.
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
  // One matcher in ElementsAre means exactly one URL. Its two ends are fixed, while whatever
  // stands between the start of the body and the encoded save is left open.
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
  // Turning a page before closing keeps the visit from counting as a skip. The count runs through
  // the whole test, so the 1 below comes from the second visit alone.
  EXPECT_EQ(Skips(), 0);

  game.Tap("gameInfo");
  game.Tap("UIInformation/close");
  EXPECT_EQ(Skips(), 1);
}

}  // namespace
}  // namespace pallidora
