#pragma once

#include "engine/scene/component.h"
#include "engine/templates/template.h"

namespace pallidora {

class HurricanObject;
class TileGround;

// Sends hurricanes over the map in pairs, one at a time, and pays for those that are caught.
class FourthAnniversaryController final : public Component {
 public:
  void Bind(TemplateBinder& bind) override;

  Handle<HurricanObject> currnetHurricanObject;
  // Whether the next catch pays a gift box.
  bool isAdditionalBox = false;

 private:
  void Update() override;
  void CreateHurrican();
  static TileGround& RandomTile();
  void MoveTileCallback();
  void OnClickHurrican();

  Template HurricanPrefab;
};

}  // namespace pallidora
