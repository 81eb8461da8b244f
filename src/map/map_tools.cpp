/*
 * Switches the map between its normal state and aiming with a tool, by setting three things
 * together: whether creatures take taps, which grid cells show, and how much of the HUD is hidden.
 * The Aim functions differ in the first two, and PutMapToolAway undoes all three. EnterMapTool and
 * LeaveMapTool also change the control state.
 */
#include "map/map_tools.h"

#include "engine/world/camera.h"
#include "map/creatures/monster_view_manager.h"
#include "map/tiles/world_map_grid.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

void LetCreaturesTakeTaps(bool takeTaps) { MonsterViewManager::Instance()->SetMonsterTouchColliderEnable(takeTaps); }

void HideHudButRainButton() { UI().HideHomeScreen(true, false, true); }

}  // namespace

TileCell CameraCentreTile() {
  constexpr float kRowPitch = 1.71f;
  const Vec3 centre = Camera::Main().Position();
  // The casts cut off the fraction: a camera at y = 5 gives 5 / 1.71 = 2.92, so row 2.
  return {static_cast<int>(centre.x / kColumnSpacing), static_cast<int>(centre.y / kRowPitch)};
}

void ShowGrid(bool visible) {
  const TileCell centre = CameraCentreTile();
  WorldMapGrid::Instance()->DisplayVisibleGrid(centre.column, centre.row, visible);
}

void AimAtTiles() {
  LetCreaturesTakeTaps(false);
  ShowGrid(true);
  HideHudButRainButton();
}

void AimAtCreatures() {
  LetCreaturesTakeTaps(true);
  ShowGrid(false);
  HideHudButRainButton();
}

// Unlike in AimAtTiles, creatures go on taking taps here, while only the tiles in `tags` are asked
// for.
void AimAtListedTiles(const std::vector<int>& tags) {
  LetCreaturesTakeTaps(true);
  const TileCell centre = CameraCentreTile();
  WorldMapGrid::Instance()->DisplaySpecificGrid(centre.column, centre.row, tags);
  HideHudButRainButton();
}

void EnterMapTool(ControlState mode) {
  // First the mode: interrupting the rain puts the grid away, and the meteor's grid has more cells.
  GameController::Instance()->SetCurrentControlState(mode);
  AimAtTiles();
}

void PutMapToolAway() {
  LetCreaturesTakeTaps(true);
  ShowGrid(false);
  UI().HideHomeScreen(false, false, false);
}

void LeaveMapTool() {
  PutMapToolAway();
  GameController::Instance()->SetCurrentControlState(ControlState::ECS_None);
}

}  // namespace pallidora
