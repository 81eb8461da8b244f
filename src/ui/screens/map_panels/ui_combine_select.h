#pragma once

#include <vector>

#include "core/tiles/tile_ground.h"
#include "engine/graphics/sprite.h"
#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

// The ways in which a tile can merge with its neighbours. A first tap previews one, a second tap pays for it.
class UICombineSelect final : public BasicUIController {
 public:
  void CreateOption(TileGround& Tile);

  void Bind(TemplateBinder& bind) override;

 private:
  static constexpr int kNoChoice = -1;

  void Update() override;
  void ShowOptions();
  void OnClickCombineButton(int index);
  void Combine(const CombineGroundData& option);

  std::vector<Handle<SceneObject>> _CombineButtonList, _DirectionArrowList;
  SpriteRef RainIcon;
  std::vector<CombineGroundData> _CombineListCache;
  Handle<TileGround> _targetTile;
  int CurrentSelectIndex = kNoChoice;
};

}  // namespace pallidora
