#pragma once

#include "core/tiles/tile_ground.h"
#include "engine/templates/template.h"
#include "foundation/singleton.h"

namespace pallidora {

class GiftMessenger;

// Sends Santa across the sky during the Christmas campaign, with a few gifts a day.
class XmasEventManager final : public Singleton<XmasEventManager> {
 public:
  // Startles the creatures on those tiles, which uses up a spirit.
  static void ScareMonster(const TileList& tiles);

  void Bind(TemplateBinder& bind) override;

  Handle<GiftMessenger> Santa;

 private:
  void OnCreate() override;
  void Update() override;
  void OnClickSanta();

  Template GiftPrefab1, GiftPrefab2, GiftPrefab3;
};

}  // namespace pallidora
