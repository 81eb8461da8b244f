/*
 * Carries out a tap on a tile according to the tool in hand, which the control state names.
 * Meteor, cleaner and firework take their item from the bag before they act, and stay in hand when
 * there is none. Longer effects are handed on through the signals of MapTaps, and the tile
 * returned tells the caller which one the tap really meant.
 */
#include "map/input/tile_actions.h"

#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "foundation/species_ids.h"
#include "foundation/text/localize.h"
#include "map/audio/audio_manager.h"
#include "map/cloud/cloud_manager.h"
#include "map/creatures/monster_view_manager.h"
#include "map/decorations/decoration_view_manager.h"
#include "map/hints/special_monster_hint_manager.h"
#include "map/input/map_taps.h"
#include "map/map_tools.h"
#include "map/tiles/tile_view.h"
#include "map/tiles/world_map_grid.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

int ItemInHand() { return GameController::Instance()->ControlParameter; }

bool BagHolds(int item) { return ItemBagManager::Instance()->CheckItemQuantity(item) > 0; }

bool TakeFromBag(int item) {
  if (!BagHolds(item)) return false;
  ItemBagManager::Instance()->UpdateBag(item, -1);
  return true;
}

// A null tile is allowed and counts as off the grid, so the result of TileAt can be passed
// straight in.
bool IsOnGrid(const TileGround* tile) { return tile && WorldMapGrid::Instance()->IsCellShown(tile->_AreaTag); }

void StrokePlants(TileGround& tile) {
  TileView::Of(tile).PlantWave();
  const GroundType shown = tile._DisplayGroundType;
  // Desert and rock give no plant sound, going by the ground shown; the wave and the achievement
  // come on every ground.
  if (!IsDesert(shown) && shown != GroundType::EGT_Rock) AudioManager::Instance()->PlayPlantSoundEffect();
  Player::Instance()->AdvanceAchievement(AchievementCounter::Gardener);
  if (SpecialMonsterHintManager::Instance()->IsSpecialMonsterViewExistOnTile(tile)) {
    CloudManager::Instance()->TalkWhenClickMonsterHint();
  }
}

void Choose(TileGround& centre, const TileList& area) {
  WorldMapGrid& grid = *WorldMapGrid::Instance();
  grid.CleanGridSelected();
  Vec3 sum{0, 0, 0};
  for (const TileGround* tile : area) {
    grid.SetGridSelected(tile->_AreaTag, true);
    sum += tile->Object().Position();
  }
  // The average of the tiles' positions: tiles at x 2, 4 and 6 put the information at x 4. The
  // area must hold at least one tile, or this divides by zero.
  MapTaps::Current().TileChosen.Emit(centre, sum / static_cast<float>(area.size()));
}

TileGround& ChooseForRain(TileGround& tile, Vec2 point) {
  // The order matters: a hotel or a reserve answers with a message even on a combined tile, and
  // nothing is chosen. Only the combined case can return another tile, the area's centre.
  if (tile.HasEffect(TileGroundEffectType::Hotel)) {
    UI().setTextmessage(point, Localize(Text::TileHasHotel));
  } else if (tile.HasEffect(TileGroundEffectType::Reserve)) {
    UI().setTextmessage(point, Localize(Text::TileIsReserve));
  } else if (tile._TileGroundData.IsCombineGround) {
    TileGround& centre = tile.AreaCentre();
    Choose(centre, Player::Instance()->GetCombineTileArea(centre._CoorX, centre._CoorY));
    return centre;
  } else if (IsOnGrid(&tile)) {
    Choose(tile, {&tile});
  }
  return tile;
}

void DropMeteor(TileGround& tile) {
  if (!TakeFromBag(Item::Meteor)) return;
  ++Player::Data().UsedMeteor;
  MapTaps::Current().MeteorDropped.Emit(tile);
  // The mode itself is ended by the effect that hears MeteorDropped, so LeaveMapTool is not called
  // here.
  PutMapToolAway();
}

void DropCleaner(TileGround& tile) {
  if (!TakeFromBag(Item::Cleaner)) return;
  MapTaps::Current().CleanerDropped.Emit(tile);
  PutMapToolAway();
}

void PutDecoration(Vec2 point) {
  DecorationViewManager& decorations = *DecorationViewManager::Instance();
  // PutDecorationObject ends the Create state, so a second tap in the same mode adds nothing.
  if (decorations.decorationState == DecorationViewState::Create) {
    decorations.PutDecorationObject(point.x, point.y, point.y);
  }
}

void RecoverCreature(Vec2 point) {
  TileGround* tile = Player::Instance()->TileAt(point);
  if (!IsOnGrid(tile)) return;
  UI().CloseCurrentOpenedUIStack();
  const ItemTableData& genes = Tables()._ItemTable.at(ItemInHand());
  ItemBagManager::Instance()->DNARestoreIconClicked(genes.AnimalTableID, genes.AnimalTableViewIndex, *tile);
  LeaveMapTool();
}

void Search(TileGround& tile) {
  constexpr float kMagnifierDepth = -5;
  if (!IsOnGrid(&tile)) return;
  UI().playMangifierEffect({Vec2{tile.Object().Position()}, kMagnifierDepth});
  const MonsterRef found = tile.MonsterBorn(false);
  // The tool stays in hand, so the player can try another tile.
  if (!found) return CloudManager::Instance()->Announce(Localize(Text::CloudNothingToFind));
  Player::Instance()->SetNextMonster(found);
  LeaveMapTool();
  UI().Open(UITAG::MonsterClock);
}

Template FireworkOf(ItemFunctionType type) {
  switch (type) {
    case ItemFunctionType::FireWorks_Fierytree:
      return Template("ChineseNewYear/FieryTree");
    case ItemFunctionType::FireWorks_Firecracker:
      return Template("ChineseNewYear/Firecracker");
    case ItemFunctionType::FireWorks:
      return Template("ChineseNewYear/Fireworks");
    // Any other type gives an empty template, which LightFirework tests for before using it.
    default:
      return {};
  }
}

void LightFirework(Vec2 point) {
  if (!TakeFromBag(ItemInHand())) return;
  if (const Template firework = FireworkOf(Tables()._ItemTable.at(ItemInHand()).FunctionType)) {
    firework.Instantiate(Scene::Current().Root(), {point, point.y});
  }
  LeaveMapTool();
}

// To the first snow figure on the tile or next to it; failing that, to the finger with nothing to do.
ElfErrand ErrandNear(TileGround& tile, Vec2 point) {
  for (const auto& [key, decoration] : Player::Data().Decorations) {
    const ItemTableData& item = Tables()._ItemTable.at(decoration.ItemID);
    if (item.FunctionType != ItemFunctionType::RevivableDecoration) continue;
    const Vec2 place{key->x, key->y};
    TileGround* ground = Player::Instance()->TileAt(place);
    // The tapped tile and its neighbours count alike: the first match in the order of the records
    // wins, not the closest.
    if (ground == &tile || std::ranges::count(tile.GetNearGrounds(), ground) > 0) {
      return {ground, place, key, item.AnimalTableID, item.AnimalTableViewIndex, true};
    }
  }
  return {&tile, point};
}

void ReleaseGhost(Vec2 point) {
  TileGround* tile = Player::Instance()->TileAt(point);
  if (!tile || !BagHolds(ItemInHand())) return;
  ElfErrand errand = ErrandNear(*tile, point);

  // A sleeping statue within reach comes before any snow figure.
  auto& sleepers = Player::Instance()->MapMonsterDic;
  const Vec2 statue = MonsterViewManager::Instance()->GetWorldMapMonsterPos(Species::Moai);
  const TileCell cell = GlobalDefine::PointToCoordinate(statue.x, statue.y);
  // Within one column and one row, so a 3 by 3 block: with the tile at column 7, row 4, a statue
  // at 8, 5 is in reach and one at 9, 4 is not. The test for empty guards the use of begin()
  // below.
  if (!sleepers.empty() && std::abs(cell.column - tile->_CoorX) <= 1 && std::abs(cell.row - tile->_CoorY) <= 1) {
    errand.position = statue;
    errand.key = std::make_shared<CustomVector3>(statue.x, statue.y, statue.y);
    errand.monsterID = sleepers.begin()->first;
    errand.hasSnowman = true;
  }
  // The creature leaves the sleepers before the signal goes out, so a later elf cannot be sent for
  // it again. If a snow figure's creature is not among them, this removes nothing.
  if (errand.hasSnowman) sleepers.erase(errand.monsterID);

  MapTaps::Current().ElfReleased.Emit(errand);
  UI().CloseCurrentOpenedUIStack();
  LeaveMapTool();
}

}  // namespace

TileGround& ActOnTile(TileGround& tile, Vec2 point) {
  using enum ControlState;
  // The state is read once, so a tool that ends its own mode does not set off another.
  switch (GameController::Instance()->CurrentControlState()) {
    case ECS_None:
      StrokePlants(tile);
      break;
    case ECS_ControlRain:
      return ChooseForRain(tile, point);
    case ECS_ControlMeteor:
      DropMeteor(tile);
      break;
    case ECS_ControlCleaner:
      DropCleaner(tile);
      break;
    case ECS_DecorationObject:
      PutDecoration(point);
      break;
    case ECS_RecoverAnimal:
      RecoverCreature(point);
      break;
    case ECS_SearchMonster:
      Search(tile);
      break;
    case ECS_Fireworks:
      LightFirework(point);
      break;
    case ECS_UseGhost:
      ReleaseGhost(point);
      break;
    default:  // The other tools act on creatures and decorations, which have colliders of their own.
      break;
  }
  return tile;
}

}  // namespace pallidora
