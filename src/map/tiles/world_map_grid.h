#pragma once

#include <map>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/templates/template.h"
#include "foundation/hex_grid.h"
#include "foundation/singleton.h"

namespace pallidora {

class SpriteRenderer;
class TileGround;
struct CombineGroundData;

// Outlines the tiles that a map tool can act on. It comes and goes in a ripple from the tile given.
class WorldMapGrid final : public Singleton<WorldMapGrid> {
 public:
  void DisplayVisibleGrid(int x, int y, bool visible);
  // These two show at once, and only the tiles given.
  void DisplayAreaGrid(int x, int y, const CombineGroundData& Area);
  void DisplaySpecificGrid(int x, int y, const std::vector<int>& areaTagList);
  void SetGridSelected(int tag, bool selected);
  void CleanGridSelected();
  void GridShining() { Run(Shine()); }
  bool IsCellShown(int tag) const;

  void Bind(TemplateBinder& bind) override;

 private:
  struct Cell {
    const TileGround* tile;
    Handle<SpriteRenderer> sprite;
  };

  void OnCreate() override;
  void Update() override;
  void BeginArea(int x, int y);
  Sequence Shine();

  Template _GridPrefab;
  SpriteRef tileGrid1, tileGrid2;
  std::map<int, Cell> _Grids;
  TileCell _TargetPosition;
  bool _Visible = false;
  float _DisplayTimer = 0;
  bool _isShowArea = false;
  bool isSettled = true;
};

}  // namespace pallidora
