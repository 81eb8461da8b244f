#pragma once

#include <vector>

#include "engine/templates/template.h"
#include "foundation/singleton.h"

namespace pallidora {

// A tile's column and row.
struct Coordinate {
  int x = 0;
  int y = 0;

  bool operator==(const Coordinate&) const = default;
};

// Rainbows, which sun after rain may draw. Each lasts as long as its animation, and none is saved.
class RainbowManager final : public Singleton<RainbowManager> {
 public:
  // Gives the tile its chance of one.
  void DrawRainbow(int xCoordinate, int yCoordinate);
  void RemoveRainbow(int xCoordinate, int yCoordinate);
  bool CheckList(int xCoordinate, int yCoordinate) const;

  void Bind(TemplateBinder& bind) override;

  std::vector<Coordinate> rainbowList;

 private:
  Template rainbow;
};

}  // namespace pallidora
