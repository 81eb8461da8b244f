#pragma once

#include <memory>

#include "engine/base/clock.h"

namespace pallidora {

// A saved position on the map.
struct CustomVector3 {
  float x = 0;
  float y = 0;
  float z = 0;
};

// Names a placed decoration. Keys compare by identity: two decorations may stand on the same spot.
using DecorationKey = std::shared_ptr<CustomVector3>;

// One decoration on the map.
struct DecorationItem {
  int ItemID = 0;
  CustomVector3 Coordinate;
  Duration LastTime{};
  DateTime CreateTime = kMinDateTime;
  bool IsTimeLimit = false;
  // Unused, but part of the save format.
  int XCoordinate = 0;
  int YCoordinate = 0;
};

}  // namespace pallidora
