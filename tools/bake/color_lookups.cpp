/*
 * Turns each <lut> of an XML file into a texture that lists the graded result for a grid of
 * colours. AddColorLookups reads the attributes into a Grade, and Tabulate calls Apply once per
 * texel.
 */
#include "bake/color_lookups.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/sprite_format.h"

namespace pallidora::bake {
namespace {

using Rgb = std::array<double, 3>;

constexpr Rgb kLuma = {0.299, 0.587, 0.114};
constexpr int kSteps = sprite_format::kLookupSteps;

// The attributes of one <lut>, in the order in which they act.
struct Grade {
  double saturation;
  double gamma;
  std::vector<double> tint;
  std::vector<double> lift;

  Texel Apply(const Rgb& color) const {
    const double grey = kLuma[0] * color[0] + kLuma[1] * color[1] + kLuma[2] * color[2];
    Texel graded = {0, 0, 0, kOpaque};
    for (int channel = 0; channel < kAlpha; ++channel) {
      // Saturation 0 gives the grey, 1 the colour itself, and more than 1 can leave the range, so
      // the clamp must come before pow, which has no real result for a negative base and a
      // fractional exponent.
      const double value = std::pow(std::clamp(std::lerp(grey, color[channel], saturation), 0.0, 1.0), gamma);
      graded[channel] = std::lround(kOpaque * std::clamp(std::lerp(lift[channel], tint[channel], value), 0.0, 1.0));
    }
    return graded;
  }
};

Raster Tabulate(const Grade& grade) {
  constexpr double kLast = kSteps - 1;
  Raster table(kSteps * kSteps, kSteps);
  for (int green = 0; green < table.rows; ++green) {
    for (int x = 0; x < table.columns; ++x) {
      // The table is a row of kSteps square tiles, one per blue step, with red running across a
      // tile and green down it. Column kSteps + 2 is blue 1, red 2.
      const int red = x % kSteps, blue = x / kSteps;
      table.At(x, green) = grade.Apply({red / kLast, green / kLast, blue / kLast});
    }
  }
  return table;
}

}  // namespace

void AddColorLookups(Sheet& sheet, const XmlSource& source) {
  for (const pugi::xml_node lut : source.Root().children("lut")) {
    const std::string name = lut.attribute("name").value();
    if (name.empty()) source.Fail(lut, "a <lut> needs a name");
    // The defaults leave a colour as it is.
    const Grade grade{source.Number(lut, "saturation", 1), source.Number(lut, "gamma", 1),
                      source.Numbers(lut, "tint", {1, 1, 1}), source.Numbers(lut, "lift", {0, 0, 0})};
    sheet.AddSprite("luts/" + name, Tabulate(grade), {.size = {kSteps * kSteps, kSteps}, .pivot = {}});
  }
}

}  // namespace pallidora::bake
