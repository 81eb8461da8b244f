#pragma once

#include <memory>

#include "core/creatures/monster_data.h"
#include "core/player/decoration_item.h"
#include "engine/scene/scene.h"

namespace pallidora {

// Where the Christmas elf is sent, and what it is to bring to life there.
struct ElfErrand {
  TileGround* tile = nullptr;
  Vec2 position{0, 0};
  DecorationKey key;  // none when there is nothing to wake
  int monsterID = 0;
  int viewIndex = 0;
  bool hasSnowman = false;
};

// What a tap on a creature asks of photo mode.
class Photographer {
 public:
  virtual ~Photographer() = default;

  // A photo is being taken or shown.
  virtual bool IsBusy() const { return false; }
  virtual void AimAt(SceneObject& /*target*/, MonsterRef, bool /*mayPan*/) {}
  virtual void ShootIn(float /*seconds*/) {}
};

// What taps on the map have done, for the screens and effects that take it from there.
struct MapTaps {
  static MapTaps& Current() { return Scene::Current().State<MapTaps>(); }

  // With the rain in hand: a tile or an area's centre, and the point that its information belongs at.
  Signal<TileGround&, Vec3> TileChosen;
  // Every clean tap, after what it has done. The tile is null on the open sea.
  Signal<TileGround*> MapTapped;
  // The item is paid for; the effect is to end the tool's mode.
  Signal<TileGround&> MeteorDropped;
  Signal<TileGround&> CleanerDropped;
  // At the point above the creature.
  Signal<SceneObject&> GenesStored;
  Signal<TileGround&, SceneObject&, MonsterRef> CreaturePoisoned;
  Signal<const ElfErrand&> ElfReleased;

  std::unique_ptr<Photographer> photographer = std::make_unique<Photographer>();
};

}  // namespace pallidora
