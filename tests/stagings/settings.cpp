/*
 * Stages the information pages and the settings panel, along with the screens reached from it by
 * taps.
 */
#include "support/staging.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_page_view.h"

namespace pallidora {
namespace {

auto InformationPage(int page) {
  return [page](GameHarness& game) {
    StartStaged(game);
    UI().Open(UITAG::UIInformation);
    game.Find("pageview")->Get<UIPageView>().JumpToPage(page);
  };
}

auto SettingsAfter(std::vector<std::string> taps) {
  // The list is captured by value because the staging runs long after this call has returned. Taps
  // go in order: Credits needs CreditTab first, and an empty list leaves the panel as it opened.
  return [taps](GameHarness& game) {
    StartStaged(game);
    UI().Open(UITAG::Setting);
    for (const std::string& part : taps) game.Tap(part);
  };
}

const Stagings kStagings{
    {"UIInformation", InformationPage(0)},
    {"UIInformation-windmill", InformationPage(3)},
    {"UIInformation-encyclopaedia", InformationPage(6)},
    {"UIInformation-last", InformationPage(10)},
    {"Setting", SettingsAfter({})},
    {"Setting-about", SettingsAfter({"CreditTab"})},
    {"LanguageSelect", SettingsAfter({"language"})},
    {"GraphicLevelSelect", SettingsAfter({"graphics"})},
    {"Credits", SettingsAfter({"CreditTab", "credits"})},
};

}  // namespace
}  // namespace pallidora
