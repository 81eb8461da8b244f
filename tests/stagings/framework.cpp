/*
 * Stages the general screens: the terms, loading, a question with a hint, and the weather.
 */
#include "foundation/text/localize.h"
#include "support/staging.h"
#include "ui/framework/text_pop_up.h"
#include "ui/framework/ui_hint_label.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

const Stagings kStagings{
    {"Terms", [](GameHarness& game) { game.Launch(); }},
    {"Loading",
     [](GameHarness& game) {
       // The save is prepared before the launch, unlike in Terms above, and one second later the
       // game is still early in its start.
       game.PrepareSave();
       game.Launch();
       game.RunFor(1);
     }},
    {"TextPopUp",
     [](GameHarness& game) {
       StartStaged(game);
       AskQuestion(Localize(Text::BagIsEmpty), {});
       UI().hintPanel->addEvent(Localize(Text::AchievementsTitle));
     }},
    {"Weather",
     [](GameHarness& game) {
       StartStaged(game);
       UI().Open(UITAG::Weather);
     }},
};

}  // namespace
}  // namespace pallidora
