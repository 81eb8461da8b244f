/*
 * Holds a target tile and a creature to revive until two named template actions startle the
 * neighbourhood and perform the revival. Init has to run before startling, which dereferences the
 * stored tile.
 */
#include "events/campaigns/christmas/elf_object.h"

#include "engine/templates/template_binder.h"
#include "events/campaigns/christmas/xmas_event_manager.h"
#include "map/decorations/decoration_view_manager.h"

namespace pallidora {

PALLIDORA_COMPONENT(ElfObject);

void ElfObject::Bind(TemplateBinder& bind) {
  bind.Action("ScareMonsterEvent", &ElfObject::ScareMonsterEvent);
  bind.Action("ReviveSnowmanAnimationEvent", &ElfObject::ReviveSnowmanAnimationEvent);
}

void ElfObject::Init(TileGround& tile, DecorationKey decoration, int creature, int look) {
  targetTile = tile;
  key = std::move(decoration);
  monsterID = creature;
  monsterViewIndex = look;
}

void ElfObject::ScareMonsterEvent() {
  TileList tiles = targetTile->GetNearGrounds();
  // The target tile goes in front of its neighbours, so its own creatures are startled first.
  tiles.insert(tiles.begin(), targetTile.Get());
  XmasEventManager::ScareMonster(tiles);
}

void ElfObject::ReviveSnowmanAnimationEvent() {
  if (monsterID == 0) return;
  DecorationViewManager::Instance()->ReviveDecoration(*targetTile, key, monsterID, monsterViewIndex);
}

}  // namespace pallidora
