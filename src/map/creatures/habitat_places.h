#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace pallidora {

class MonsterView;
class TemplateBinder;
class TileGround;

// Finds each creature its place: on or above its tile, or on one of the scene's anchors. An anchor holds one creature,
// as its child; a creature for which none is left is hidden.
class HabitatPlaces {
 public:
  void Bind(TemplateBinder& bind);

  // The view must not be on an anchor.
  void SetMonsterViewLocation(MonsterView& view) const;
  Vec3 MoaiPlace() const { return _MoaiLocation.at(0)->LocalPosition(); }

 private:
  using Anchors = std::vector<Handle<SceneObject>>;

  void PlaceAtIceMountain(MonsterView& view, const TileGround& tile) const;

  Anchors _OceanLocation, _DeapSeaLocation, _RiverLocation, _RiverLocation2, _ValleyLocation, _HilltopLocation,
      _IceMountainLocation, _MoaiLocation;
};

}  // namespace pallidora
