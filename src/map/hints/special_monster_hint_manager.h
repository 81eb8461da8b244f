#pragma once

#include <set>

#include "engine/templates/template.h"
#include "foundation/singleton.h"

namespace pallidora {

class TileGround;

// Now and then puts a sign of one legendary creature on a tile where it could live. Rainbows and the New Year's shadow
// count as signs too. Tiles and species are not paired: every hinted species is hinted on every hinted tile.
class SpecialMonsterHintManager final : public Singleton<SpecialMonsterHintManager> {
 public:
  void UpdateHintView();
  // None while the species is on the map or on the search clock.
  static TileGround* GetSpecialMonsterAvailableTile(int MonsterID);
  bool IsSpecialMonsterViewExist(const TileGround& tile, int id) const;
  bool IsSpecialMonsterViewExistOnTile(const TileGround& tile) const;
  void SetDirty() { IsSpecialDirty = true; }
  void AddTile(const TileGround& tile, int monID);
  void RemoveTile(const TileGround& tile, int monID);

  void Bind(TemplateBinder& bind) override;

  // Where the New Year's shadow stands, while it does.
  Handle<TileGround> nianShadowTile;

 private:
  void Update() override;
  void ShowRandomHint();

  Template LakeShadowObject, TreeObject, SnowObject, LeafObject, RockObject, VolcanicObject;
  Handle<SceneObject> ObjectView;
  std::set<int> TargetTile;  // tags
  std::set<int> CurrentViewID;
  bool IsSpecialDirty = true;
  float dirtyTimer = 0;
};

}  // namespace pallidora
