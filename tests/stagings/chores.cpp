/*
 * Lists the screens for missions, daily rewards, recycling and crafting as named stagings. FillBag
 * gives the player a varied bag, and ChooseTinCan goes on from there to a chosen item, which the
 * confirmation staging takes one tap further.
 */
#include "core/player/player.h"
#include "foundation/enum_names.h"
#include "foundation/item_ids.h"
#include "support/staging.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/recycling/decomposition_panel.h"
#include "ui/screens/recycling/ui_combine_panel.h"

namespace pallidora {
namespace {

void FillBag() {
  for (const ItemTableData& item : Tables()._ItemTable) {
    // The id of an item doubles as its DecompositionType; the second test keeps out ids of zero
    // and below.
    const bool isMaterial = IsMember(static_cast<DecompositionType>(item.id)) && item.id > 0;
    // Amounts run from 2 to 8 and depend on the id alone, so the picture is the same each time: id
    // 201 gives 2 + 201 % 7 = 7.
    if (isMaterial || item.FunctionType == ItemFunctionType::Decomposition)
      Player::Data().ItemBag[item.id] = 2 + item.id % 7;
    // Just the books with even ids are given, one of each.
    if (item.FunctionType == ItemFunctionType::CombinationBook && item.id % 2 == 0) Player::Data().ItemBag[item.id] = 1;
  }
}

void ChooseTinCan(GameHarness& game) {
  StartStaged(game, FillBag);
  UI().Open(UITAG::DecompositionPanel);
  game.Tap("item201");
  game.Tap("Metal");
}

const Stagings kStagings{
    {"Mission",
     [](GameHarness& game) {
       StartStaged(game);
       UI().Open(UITAG::Mission);
     }},
    {"Mission-waiting",
     [](GameHarness& game) {
       StartStaged(game);
       // Changed before the panel opens, so that it starts with no stored mission and a wait of
       // 333 ticks.
       Player::Data().missionData.StoredMissionCount = 0;
       Player::Data().missionData.missionTicks = 333;
       UI().Open(UITAG::Mission);
     }},
    {"DailyRewards",
     [](GameHarness& game) {
       StartStaged(game, [] { Player::Data().LoginRewardsDays = 12; });
       UI().Open(UITAG::DailyRewards);
     }},
    {"DecompositionPanel", ChooseTinCan},
    {"DecompositionPanel-confirm",
     [](GameHarness& game) {
       ChooseTinCan(game);
       game.Tap("DecompositionLayout/recycle");
     }},
    {"DecompositionPanel-crafting",
     [](GameHarness& game) {
       StartStaged(game, FillBag);
       UI().GetUIController<DecompositionPanel>(UITAG::DecompositionPanel).OpenRecipe(Item::SnowmanManual);
     }},
    {"UICombination",
     [](GameHarness& game) {
       StartStaged(game, FillBag);
       UI().Open<UICombinePanel>(UITAG::UICombination).UpdateUI(Item::YakRecipe);
     }},
};

}  // namespace
}  // namespace pallidora
