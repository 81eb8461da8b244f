/*
 * Puts a creature's view where its habitat type calls for: around its tile, in a plant, or on an
 * anchor of the scene. SetMonsterViewLocation is the way in, and the helpers above it search for a
 * spot and move the view there. Whether an anchor is taken is read from its child count alone, so
 * the order in which views are placed decides who gets one. A view placed anew must first be taken
 * off its anchor.
 */
#include "map/creatures/habitat_places.h"

#include "core/tiles/tile_ground.h"
#include "engine/templates/template_binder.h"
#include "engine/world/graphic.h"
#include "map/creatures/monster_view.h"
#include "map/tiles/ice_mountain_view.h"
#include "map/tiles/tile_ground_view.h"
#include "map/tiles/tile_view.h"

namespace pallidora {
namespace {

constexpr float kReach = 200;
constexpr float kDeepSeaReach = 400;
constexpr float kHilltopReach = 10;
constexpr int kFirstRiverTag = TileTag(12, 6);

// `Point` says whether depth counts towards the distance (Vec3) or not (Vec2).
template <typename Point>
SceneObject* NearestFree(std::span<const Handle<SceneObject>> anchors, Point from, float reach) {
  // `reach` shrinks to the best distance so far. With a reach of 10 and free anchors at 5, 3 and
  // 4, the first two are taken in turn and the last is refused. On a tie the earlier anchor stays,
  // and one exactly at the limit is out.
  SceneObject* nearest = nullptr;
  for (const Handle<SceneObject>& anchor : anchors) {
    const float distance = glm::distance(Point{anchor->Position()}, from);
    if (anchor->ChildCount() > 0 || distance >= reach) continue;
    nearest = anchor.Get();
    reach = distance;
  }
  return nearest;
}

SceneObject* LastFree(std::span<const Handle<SceneObject>> anchors) {
  // Searches from the back of the list, so distance plays no part. Unlike NearestFree, it passes
  // over inactive anchors.
  const auto place = std::find_if(anchors.rbegin(), anchors.rend(),
                                  [](const auto& anchor) { return anchor->IsActive() && anchor->ChildCount() == 0; });
  return place == anchors.rend() ? nullptr : place->Get();
}

// Success does not show a creature that was hidden before; a caller who tries again must activate
// it first.
void Moor(SceneObject& creature, SceneObject* anchor) {
  if (!anchor) return creature.SetActive(false);
  creature.SetParent(*anchor);
  creature.SetLocalPosition(Vec3{0, 0, 0});
}

void PlaceNear(SceneObject& creature, Vec3 centre) {
  constexpr float kJitter = 0.3f;
  const float x = Random::Range(-kJitter, kJitter);
  const float y = Random::Range(-kJitter, kJitter);
  // The same offset goes to height and depth, so a creature set higher also lies deeper. From (2,
  // 1, 1) an offset of 0.2 gives 1.2 for both.
  creature.SetPosition(centre + Vec3{x, y, y});
}

void VarySize(SceneObject& creature) {
  constexpr float kSmallest = 0.6f;
  const float size = Random::Range(kSmallest, 1);
  // A negative width mirrors the creature: size 0.8 gives (0.8, 0.8) or (-0.8, 0.8) with even
  // odds.
  creature.SetScale({Random::Chance(0.5f) ? size : -size, size});
}

// In the crown of the tallest plant on the tile; on the ground while the tile shows none.
Vec3 GetTreePoint(const TileGround& tile) {
  constexpr float kPerchHeight = 100.f / 110;
  constexpr float kJustInFront = 0.01f;
  Vec3 perch = tile.Object().Position();
  if (!TileView::Of(tile).ViewOf(tile.Ground())) return perch;
  float tallest = 0;
  for (const TileGroundView* stage : tile.Object().AllInChildren<TileGroundView>()) {
    for (const auto& plant : stage->Object().ChildView()) {
      if (!plant->IsActive() || !plant->OwnGraphic()) continue;
      // Only the plant's own scale counts. A drawing whose top is at 2.2, scaled by 0.5, is 1.1
      // high and gives a perch 1.0 above the plant's position. Of equally tall plants the last one
      // found wins.
      const float height = plant->OwnGraphic()->LocalBounds().Max().y * plant->Scale().y;
      if (height < tallest) continue;
      tallest = height;
      perch = plant->Position() + Vec3{0, height * kPerchHeight, -kJustInFront};
    }
  }
  return perch;
}

// As the ice mountain grows it covers these tiles, whose creatures move to its foot.
bool IsUnderIceMountain(const TileGround& tile) {
  // Each tile is covered from its level upwards: (24, 12) is free at level 2 and covered at 3 and
  // above.
  constexpr std::pair<int, int> kCoveredFromLevel[] = {
      {TileTag(24, 13), 2}, {TileTag(23, 12), 3}, {TileTag(24, 12), 3}, {TileTag(25, 12), 4}};
  return std::ranges::any_of(kCoveredFromLevel, [&](const auto& cover) {
    return tile._AreaTag == cover.first && IceMountainView::GetIceMountainLevel() >= cover.second;
  });
}

}  // namespace

void HabitatPlaces::Bind(TemplateBinder& bind) {
  bind("_OceanLocation", _OceanLocation);
  bind("_DeapSeaLocation", _DeapSeaLocation);
  bind("_RiverLocation", _RiverLocation);
  bind("_RiverLocation2", _RiverLocation2);
  bind("_ValleyLocation", _ValleyLocation);
  bind("_HilltopLocation", _HilltopLocation);
  bind("_IceMountainLocation", _IceMountainLocation);
  bind("_MoaiLocation", _MoaiLocation);
}

// The view's record, with its tile, and its habitat type must be set before this call.
void HabitatPlaces::SetMonsterViewLocation(MonsterView& view) const {
  using enum EMonsterLocationType;
  SceneObject& creature = view.Object();
  const TileGround& tile = *view._monsterData->_Parent;
  const Vec3 home = tile.Object().Position();
  switch (view._monsterLoactionType) {
    case Ground:
      PlaceNear(creature, home);
      return VarySize(creature);
    case Ocean:
      return Moor(creature, NearestFree<Vec2>(_OceanLocation, home, kReach));
    case DeepSea:
      return Moor(creature, NearestFree<Vec3>(_DeapSeaLocation, home, kDeepSeaReach));
    case River:
      // The tile's tag alone picks the river; if that river's anchors are all taken, the creature
      // is hidden and the other river is not tried.
      return Moor(creature, LastFree(tile._AreaTag == kFirstRiverTag ? _RiverLocation : _RiverLocation2));
    case Hilltop:
      // With so short a reach, a creature is hidden unless a free hilltop lies close to its own
      // tile.
      return Moor(creature, NearestFree<Vec3>(_HilltopLocation, home, kHilltopReach));
    case Valley:
      return Moor(creature, NearestFree<Vec2>(_ValleyLocation, home, kReach));
    case Tree:
      return creature.SetPosition(GetTreePoint(tile));
    case IceMountain:
      PlaceAtIceMountain(view, tile);
      return VarySize(creature);
    case Sky:
    case Lake:
    case GroundFixedSize:
      return creature.SetPosition(home);
  }
}

void HabitatPlaces::PlaceAtIceMountain(MonsterView& view, const TileGround& tile) const {
  const Vec3 home = tile.Object().Position();
  bool driftsOnFloe = false;
  // Tested first, so a covered tile sends its creature to the foot of the mountain whatever its
  // ground is.
  if (IsUnderIceMountain(tile)) {
    Moor(view.Object(), NearestFree<Vec2>(_IceMountainLocation, home, kReach));
  } else if (IsStageOf(tile.Ground(), GroundType::EGT_IceMountain_1)) {
    // These are the anchors that Ocean creatures use too, so the two kinds compete for them.
    Moor(view.Object(), NearestFree<Vec2>(_OceanLocation, home, kReach));
    driftsOnFloe = true;
  } else {
    PlaceNear(view.Object(), home);
  }
  // Sent in each of the three cases, so that a creature placed again also leaves the pose of its
  // former place.
  view.AnimalAnimatorTrigger(driftsOnFloe ? "WithIce" : "WithoutIce");
}

}  // namespace pallidora
