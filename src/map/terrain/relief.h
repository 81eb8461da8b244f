#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/templates/template_node.h"

namespace pallidora {

// How the land is painted, as read from a <terrain> element. A shape is the smooth union of round blobs, one for each
// tile that belongs to it; a band is one contour of a shape, in one colour, painted over the bands before it.
struct Relief {
  static constexpr int kNoShape = -1;

  enum class Rivers { None, All, Flowing };

  struct Shape {
    std::string name;
    // A tile belongs to the shape by its height, or by the ground it shows.
    std::vector<int> heights;
    std::vector<int> grounds;
    Rivers rivers = Rivers::None;
  };

  struct Band {
    int shape = kNoShape;
    float grow = 0;     // moves the edge outwards
    int dropRows = 0;   // moves the whole shape down the screen, which makes a cliff
    float scallop = 0;  // the depth of the waves along the edge
    int mask = kNoShape;
    float maskSide = 1;  // 1 paints only within the mask, -1 only outside it
    float maskGrow = 0;
    std::uint32_t color = 0;  // RGBA bytes
  };

  explicit Relief(const TemplateNode& terrain);

  std::vector<Shape> shapes;
  std::vector<Band> bands;
};

}  // namespace pallidora
