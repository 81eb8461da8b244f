/*
 * Asks the closing question of the story and carries out the answer. Cleaning goes through the
 * visits and every tile first; refusing skips that, and both answers finish in EndStory, which
 * records the ending and moves on to the missions.
 */
#include "ui/screens/achievements/ending_layout.h"

#include "core/player/player.h"
#include "engine/templates/template_binder.h"
#include "foundation/species_ids.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {

PALLIDORA_COMPONENT(EndingLayout);

void EndingLayout::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind.Action("OnClean", &EndingLayout::OnClean);
  bind.Action("OnCancel", &EndingLayout::OnCancel);
}

void EndingLayout::OnClean() {
  Player& player = *Player::Instance();
  for (const EventRef& visit : player._EventManager._EventDataList) visit->_Expired = true;
  for (TileGround* tile : player.GetAllTileGround()) {
    using enum TileGroundEffectType;
    for (const TileGroundEffectType effect : {Ape, Hotel, Reserve}) tile->RemoveEffect(effect);
    // The amount added is the tile's own level negated, so that it comes out at 0.
    tile->AddToxic(-tile->_TileGroundData._Toxic);
    tile->SetGroundFoodDirty();
    tile->KillMonsterByID(Species::Ape);
  }
  EndStory();
}

void EndingLayout::EndStory() {
  Player::Instance()->AdvanceAchievement(AchievementCounter::The_Origin);
  Player::Data().IsEnd = true;
  CloseUI();
  UI().Open(UITAG::Mission);
}

}  // namespace pallidora
