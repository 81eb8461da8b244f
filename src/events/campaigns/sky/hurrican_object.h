#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "foundation/hex_grid.h"

namespace pallidora {

class TileGround;

// A whirlwind that drifts towards a tile and frightens the creatures on its way. A press blows it out.
class HurricanObject final : public Component {
 public:
  void MoveToTile(TileGround& target);

  void Bind(TemplateBinder& bind) override;

  // On arrival, and once it has blown out.
  Action moveCallback, clickCallback;

 private:
  void Update() override;
  void OnPress();
  void OnFinishPlayEndAnimation() { clickCallback(); }

  Handle<TileGround> targetTile;
  Vec2 movingDistance{0, 0};  // a second
  TileCell lastGrid;
};

}  // namespace pallidora
