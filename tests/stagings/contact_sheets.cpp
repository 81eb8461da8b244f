/*
 * Lays out the drawings of whole folders on contact sheets, one for the icons and one for the
 * things on the map.
 */
#include "support/contact_sheet.h"
#include "support/staging.h"

namespace pallidora {
namespace {

void ShowDrawings(GameHarness& game, std::initializer_list<std::string_view> folders) {
  // The launch comes first, because the sheet is shown inside the running game.
  game.Launch();
  ShowContactSheet(game, DrawingsIn(folders));
}

const Stagings kStagings{
    {"items",
     [](GameHarness& game) {
       ShowDrawings(game, {"ItemIcon", "MissionIcon", "AchievementIcon", "WeatherIcon"});
     },
     true},
    {"objects",
     [](GameHarness& game) {
       ShowDrawings(game, {"objects", "decorations", "effects"});
     },
     true},
};

}  // namespace
}  // namespace pallidora
