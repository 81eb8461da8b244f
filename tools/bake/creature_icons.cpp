/*
 * Makes the pictures that stand for a creature outside the world: its icon, the undiscovered and
 * extinct forms of it, and the DNA item with the creature inside a flask. The icons recolour a
 * raster that the rig has already drawn, whereas the DNA icon joins two SVG drawings and
 * rasterises the result.
 */
#include "bake/creature_icons.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "bake/embedding.h"

namespace pallidora::bake {
namespace {

constexpr const char* kShadow = "shadow";
constexpr double kIconSize = 192;
// The side of an icon, relative to the creature in it.
constexpr double kIconMargin = 1.08;

constexpr std::array<int, 3> kSlate = {0x8f, 0x8d, 0xb5};
constexpr std::array<double, 3> kFadedLightness = {0.25, 0.5, 0.1};
constexpr std::array<double, 3> kFadedTone = {0.2, 0.12, 0.06};
constexpr double kFadedOpacity = 0.75;

// The square of the flask that the creature fills.
constexpr int kSpecimenLeft = 39, kSpecimenTop = 43, kSpecimenSide = 120;
// Enough to find the creature's outline.
constexpr double kSurveyWidth = 64;

Raster Silhouette(Raster raster) {
  for (Texel& texel : raster.texels) {
    // Colours are stored multiplied by their alpha, so the slate is scaled by it too.
    // Half-transparent edges get half the slate and stay soft.
    for (int channel = 0; channel < kAlpha; ++channel) texel[channel] = kSlate[channel] * texel[kAlpha] / kOpaque;
  }
  return raster;
}

Raster Faded(Raster raster) {
  for (Texel& texel : raster.texels) {
    const double alpha = texel[kAlpha];
    double lightness = 0;
    for (int channel = 0; channel < kAlpha; ++channel) lightness += kFadedLightness[channel] * texel[channel];
    for (int channel = 0; channel < kAlpha; ++channel) {
      // The lightness is summed before this loop overwrites the channels. The sum is capped at
      // alpha, which a premultiplied channel must not exceed: for a texel with 200 in all four
      // channels, lightness is 170 and red 170 + 40 = 210, cut to 200 and faded to 150.
      texel[channel] = std::lround(std::min(lightness + kFadedTone[channel] * alpha, alpha) * kFadedOpacity);
    }
    texel[kAlpha] = std::lround(alpha * kFadedOpacity);
  }
  return raster;
}

// Drawings leave room to move in; an icon is cut closely round the creature instead.
Frame IconFrame(const TexelBox& creature) {
  // A square round the longer side, with the creature in its middle. A creature of 90 x 60 texels
  // gets a side of 98, starting 4 columns left of it and 19 rows above it; the origin may lie
  // outside the raster.
  const int side = std::ceil(std::max(creature.columns, creature.rows) * kIconMargin);
  return {.size = {kIconSize, kIconSize},
          .pivot = {kIconSize / 2, kIconSize / 2},
          .texelSize = kIconSize / side,
          .originColumn = creature.left - (side - creature.columns) / 2,
          .originRow = creature.top - (side - creature.rows) / 2};
}

// The view box that just holds what `root`, an altered copy of the drawing, shows.
std::string TightViewBox(const Drawing& drawing, pugi::xml_node root) {
  const std::vector<double>& view = drawing.ViewBox();
  // View box units per survey texel. A drawing 640 units wide has 10, so a box that starts at
  // column 5 starts 50 units from the left edge.
  const double unit = view[2] / kSurveyWidth;
  const TexelBox box = Raster::FromSvg(ToMarkup(root), kSurveyWidth, view[3] / unit).VisibleBox();
  return fmt::format("{} {} {} {}", view[0] + box.left * unit, view[1] + box.top * unit, box.columns * unit,
                     box.rows * unit);
}

}  // namespace

std::optional<CreatureLook> CreatureLook::FromPath(const std::string& path) {
  static const std::regex kPattern(R"(creatures/(\d{3})_[^/]+|looks/(\d{3})_[^/]+_(\d))");
  std::smatch match;
  if (!std::regex_match(path, match, kPattern)) return std::nullopt;
  // "creatures/012_fox" gives species 12 with look 0, and "looks/012_fox_3" gives species 12 with
  // look 3.
  if (match[1].matched) return CreatureLook{std::stoi(match[1]), 0};
  return CreatureLook{std::stoi(match[2]), std::stoi(match[3])};
}

void AddCreatureIcons(Sheet& sheet, CreatureLook look, const RasterisedRig& rig) {
  std::string path = fmt::format("MonsterIcon/Icon_{:03}", look.species);
  if (look.look > 0) path += fmt::format("_Skin{}", look.look);

  const Raster whole = rig.Whole();
  const Raster shadowless = rig.Whole(kShadow);
  // Measured with the shadow and shared by all three forms, so that the creature keeps its place
  // and size when one replaces another.
  const Frame frame = IconFrame(whole.VisibleBox());
  sheet.AddSprite(path, whole, frame);
  sheet.AddSprite(path + "_Undiscover", Silhouette(shadowless), frame);
  sheet.AddSprite(path + "_Extinct", Faded(shadowless), frame);
}

void AddDnaIcon(Sheet& sheet, CreatureLook look, const Drawing& creature, const Drawing& flask) {
  pugi::xml_document specimenCopy;
  const pugi::xml_node specimen = specimenCopy.append_copy(creature.Source().Root());
  if (const pugi::xml_node shadow = specimen.find_child_by_attribute("id", kShadow)) Hide(shadow);
  // The shadow must be hidden by now, or it would be measured as well and the creature would come
  // out smaller in the flask. The changes are made to copies, so both drawings stay as they were
  // loaded.
  SetAttribute(specimen, "viewBox", TightViewBox(creature, specimen));
  SetAttribute(specimen, "x", std::to_string(kSpecimenLeft));
  SetAttribute(specimen, "y", std::to_string(kSpecimenTop));
  SetAttribute(specimen, "width", std::to_string(kSpecimenSide));
  SetAttribute(specimen, "height", std::to_string(kSpecimenSide));

  pugi::xml_document iconCopy;
  const pugi::xml_node icon = iconCopy.append_copy(flask.Source().Root());
  const pugi::xml_node slot = icon.select_node(".//g[@id='creature']").node();
  if (!slot) flask.Source().Fail(flask.Source().Root(), "the flask needs a <g id=\"creature\"/>");
  AppendDrawing(slot, specimen, "specimen-");

  std::string path = fmt::format("ItemIcon/DNA_{:03}", look.species);
  if (look.look > 0) path += fmt::format("_{}", look.look);
  sheet.AddSprite(path, flask.Rasterise(icon), flask.GetFrame());
}

}  // namespace pallidora::bake
