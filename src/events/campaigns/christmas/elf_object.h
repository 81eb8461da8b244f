#pragma once

#include "core/player/decoration_item.h"
#include "engine/scene/component.h"

namespace pallidora {

class TileGround;

// The elf that a spirit calls. It startles the creatures around, and brings a snow figure or the statue to life.
class ElfObject final : public Component {
 public:
  // With a creature of 0 there is nothing to revive.
  void Init(TileGround& tile, DecorationKey decoration, int creature, int look);

  void Bind(TemplateBinder& bind) override;

 private:
  void ScareMonsterEvent();
  void ReviveSnowmanAnimationEvent();

  Handle<TileGround> targetTile;
  DecorationKey key;
  int monsterID = 0;
  int monsterViewIndex = 0;
};

}  // namespace pallidora
