/*
 * Turns a tile's water into its ground. changeGround runs when the water is flagged dirty: it
 * works out the rank, lets a broken area fall apart, and then picks the ground by rank, or from
 * the centre for a member. A new ground also makes the food of the tile and its neighbours stale.
 */
#include <algorithm>

#include "core/player/player.h"
#include "engine/base/log.h"

namespace pallidora {

const GroundList& TileGround::GetGrounds() const {
  if (!IsAreaCentre()) return Tables().GetGroundTableByID(_Height).grounds;
  for (const CombineGroundTableData& row : Tables()._CombineGroundTable) {
    if (row.type == _TileGroundData.CombineType) return row.grounds;
  }
  static constexpr GroundList kNoGrounds{};
  return kNoGrounds;
}

bool TileGround::changeGround() {
  // A hotel leaves the flag raised, so the pending change is not lost.
  if (!_GroundWaterDirty || HasEffect(TileGroundEffectType::Hotel)) return false;
  _GroundWaterDirty = false;
  _CurrentWaterRank = GetNewWaterRank();
  // Needs the new rank, since rank 0 dissolves an area, and must come before the ground is chosen,
  // since leaving an area changes which table applies.
  UpdateAreaMembership();

  const GroundType ground = IsAreaMember() ? AreaCentre()._TileGroundData.CombineType : GetGrounds()[_CurrentWaterRank];
  if (ground == Ground()) return false;
  if (ground == GroundType::EGT_None) {
    LogInfo("TAG:{} no availble state{}", _AreaTag, GroundTypeName(Ground()));
    return false;
  }

  if (Ground() == GroundType::EGT_River) KillAllMonsters();
  _TileGroundData._CurrentGroundType = ground;
  Player::Instance()->NoteGroundReached(ground);
  SetDisplayGroundDirty();
  for (TileGround* neighbour : _nearGrounds) neighbour->SetGroundFoodDirty();
  SetGroundFoodDirty();
  return true;
}

// An area falls apart when its centre dries out or a hotel takes one of its tiles.
void TileGround::UpdateAreaMembership() {
  // AreaCentre returns the tile itself when the centre cannot be found.
  if (IsAreaMember() && (&AreaCentre() == this || !AreaCentre()._TileGroundData.IsCombineGround)) LeaveArea();
  if (!IsAreaCentre()) return;

  TileList members = _nearGrounds;
  std::erase_if(members, [this](const TileGround* tile) { return !tile->BelongsToAreaAt(_CoorX, _CoorY); });
  const auto hasHotel = [](const TileGround* tile) { return tile->HasEffect(TileGroundEffectType::Hotel); };
  if (_CurrentWaterRank != 0 && std::ranges::none_of(members, hasHotel)) return;

  LeaveArea();
  // Whole division drops the remainder: 100 shared by a centre and six members gives 14 each.
  _TileGroundData._Water /= static_cast<int>(members.size()) + 1;
  for (TileGround* member : members) {
    member->LeaveArea();
    // With no current ground, the next changeGround sees a difference even if the old ground comes
    // back.
    member->_TileGroundData._CurrentGroundType = GroundType::EGT_None;
    member->SetWater(_TileGroundData._Water);
  }
}

void TileGround::LeaveArea() {
  _TileGroundData.IsCombineGround = _TileGroundData.IsCombineCenter = false;
  _TileGroundData.CombineCenter_coorX = _TileGroundData.CombineCenter_coorY = 0;
  _TileGroundData.CombineType = GroundType::EGT_None;
  // Follows the clearing of the flags, because a former centre is now ranked by its height and no
  // longer by its area type.
  _CurrentWaterRank = GetNewWaterRank();
}

}  // namespace pallidora
