/*
 * Looks at the summed water ranks of the tiles at height 0 every three seconds, and shows the one
 * child that matches the level.
 */
#include "map/tiles/ice_mountain_view.h"

#include "core/player/player.h"
#include "engine/templates/component_registry.h"

namespace pallidora {

PALLIDORA_COMPONENT(IceMountainView);

int IceMountainView::GetIceMountainLevel() {
  constexpr int kRanksPerLevel = 3;
  int ranks = 0;
  for (const TileGround* tile : Player::Instance()->GetAllTileGround()) {
    if (tile->_Height == 0) ranks += tile->_CurrentWaterRank;
  }
  // Up to 5 ranks give level 1, 7 give 2, and 12 or more give 4.
  return std::clamp(ranks / kRanksPerLevel, 1, 4);
}

void IceMountainView::Update() {
  if ((_timer += FrameTime()) < kSecondsBetweenLooks) return;
  _timer = 0;
  const int level = GetIceMountainLevel();
  // `lastLevel` starts at 0, which is no level, so the first look always sets the children and
  // emits.
  if (std::exchange(lastLevel, level) == level) return;
  for (int i = 0; i < Object().ChildCount(); ++i) Object().Child(i).SetActive(i + 1 == level);
  LevelChanged.Emit();
}

}  // namespace pallidora
