/*
 * Loads an SVG drawing, works out its size, resolution and pivot, and for creatures and rigs
 * splits it into parts that can be rasterised one by one. The constructor's order matters: the
 * frame comes first because part pivots are scaled by it, and embedded drawings are inlined before
 * the parts are collected so that theirs are found too. Rasterising a part works on a copy of the
 * document.
 */
#include "bake/drawing.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>

#include "bake/embedding.h"
#include "engine/graphics/sprite_format.h"

namespace pallidora::bake {
namespace {

// Sharp at the closest zoom in a 1920 x 1080 window.
constexpr double kTexelsPerWorldUnit = 250;
constexpr double kInterfaceWidth = 192;
// Small things are often shown enlarged, as particles or on a panel.
constexpr double kMinWorldWidth = 128;
constexpr double kMinCreatureWidth = 320;
// How far above the lower edge of its view box a world sprite stands.
constexpr double kFootMargin = 20;

// Carries a part's index in the document itself, so that FindPart can find the same element in a
// copy, where node handles of the original are of no use.
constexpr const char* kPartMark = "data-part";

bool IsPainted(pugi::xml_node node) {
  // Gradients, filters and <defs> are not listed, so they stay in place for the shapes that refer
  // to them when RasterisePart hides the rest.
  static const std::set<std::string_view> kPainted = {"g",       "svg",  "use",     "path",     "rect", "circle",
                                                      "ellipse", "line", "polygon", "polyline", "text", "image"};
  return kPainted.contains(node.name());
}

bool HasId(pugi::xml_node node, std::string_view id) { return node.attribute("id").value() == id; }

std::vector<pugi::xml_node> PaintedChildren(pugi::xml_node node) {
  std::vector<pugi::xml_node> children;
  std::copy_if(node.begin(), node.end(), std::back_inserter(children), IsPainted);
  return children;
}

pugi::xml_node FindPart(pugi::xml_node root, int index) {
  return root.find_node([index](pugi::xml_node node) { return node.attribute(kPartMark).as_int(-1) == index; });
}

}  // namespace

// What lies in <defs> is not drawn but can still be referred to, for instance by a <use>, which
// deleting the element would break.
void Hide(pugi::xml_node element) { element.parent().insert_child_before("defs", element).append_move(element); }

Drawing::Drawing(const std::filesystem::path& file, bool isCreature) : source(file) {
  if (source.Root().name() != std::string_view("svg")) source.Fail(source.Root(), "the root must be <svg>");
  ReadFrame(isCreature);
  InlineEmbeddedDrawings(source);
  if (isCreature || source.Root().attribute("data-rig").as_bool()) {
    for (const pugi::xml_node child : PaintedChildren(source.Root())) AddPart(child, Part::kNoParent);
  }
}

void Drawing::ReadFrame(bool isCreature) {
  pugi::xml_node root = source.Root();
  root.remove_attribute("width");
  root.remove_attribute("height");
  // The zeros let a missing viewBox fail the same check as an empty one.
  viewBox = source.Numbers(root, "viewBox", {0, 0, 0, 0});
  const double viewWidth = viewBox[2], viewHeight = viewBox[3];
  if (viewWidth <= 0 || viewHeight <= 0) source.Fail(root, "the drawing needs a viewBox with a width and a height");

  const bool isWorldArt = root.attribute("data-size");
  const double worldWidth = source.Number(root, "data-size", 1);
  // A size of 2 gives 500 texels; 0.4 would give 100 and is raised to 128, or to 320 for a
  // creature. data-pixels overrides this.
  const double worldTexels =
      std::max(worldWidth * kTexelsPerWorldUnit, isCreature ? kMinCreatureWidth : kMinWorldWidth);
  const double texels = source.Number(root, "data-pixels", isWorldArt ? worldTexels : kInterfaceWidth);
  if (worldWidth <= 0 || texels < 1) source.Fail(root, "data-size and data-pixels must be positive");

  const double width = isWorldArt ? worldWidth : texels;
  const double scale = width / viewWidth;
  // The widest raster whose height still fits kMaxSide: a drawing twice as tall as it is wide gets
  // half of it. The 1 taken off below leaves room for rounding up.
  const double mostTexels = sprite_format::kMaxSide * std::min(1.0, viewWidth / viewHeight);
  frame.size = {width, viewHeight * scale};
  frame.texelSize = width / std::ceil(std::min(texels, mostTexels - 1));
  // For a viewBox of 0 0 200 100 and a data-size of 2 the scale is 0.01, the size 2 x 1 and the
  // default pivot (1, 0.8), as y runs downwards. Interface art turns about its centre.
  frame.pivot =
      ReadPivot(root).value_or(Point{width / 2, isWorldArt ? frame.size.y - kFootMargin * scale : frame.size.y / 2});
}

std::optional<Point> Drawing::ReadPivot(pugi::xml_node node) const {
  if (!node.attribute("data-pivot")) return std::nullopt;
  const std::vector<double> pivot = source.Numbers(node, "data-pivot", {0, 0});
  const double scale = frame.size.x / viewBox[2];
  return Point{(pivot[0] - viewBox[0]) * scale, (pivot[1] - viewBox[1]) * scale};
}

void Drawing::AddPart(pugi::xml_node node, int parent) {
  // Taken before the push, so it is the new part's own index, and a parent's index is lower than
  // those of its children.
  const int index = std::ssize(parts);
  parts.push_back({node.attribute("id").as_string(node.name()), parent,
                   node.attribute("display").value() == std::string_view("none"), ReadPivot(node)});
  node.append_attribute(kPartMark).set_value(index);
  AddPartsWithin(node, index);
}

void Drawing::AddPartsWithin(pugi::xml_node node, int owner) {
  for (const pugi::xml_node child : PaintedChildren(node)) {
    // A leg must sit directly in the group "legs" and have both an id and a pivot; an eye counts
    // at any depth. Other elements stay in the owner's picture and are searched in turn.
    const bool isLeg = HasId(node, "legs") && child.attribute("id") && child.attribute("data-pivot");
    if (isLeg || HasId(child, "eye")) {
      AddPart(child, owner);
    } else {
      AddPartsWithin(child, owner);
    }
  }
}

Raster Drawing::Rasterise(pugi::xml_node root) const {
  return Raster::FromSvg(ToMarkup(root), frame.size.x / frame.texelSize, frame.size.y / frame.texelSize);
}

Raster Drawing::RasterisePart(int index) const {
  pugi::xml_document copy;
  const pugi::xml_node root = copy.append_copy(source.Root());
  for (int other = 0; other < std::ssize(parts); ++other) {
    // Child parts have rasters of their own and would otherwise appear twice. Their descendants go
    // with them.
    if (parts[other].parent == index) Hide(FindPart(root, other));
  }

  const pugi::xml_node part = FindPart(root, index);
  // Climbs from the part to the root and hides whatever stands beside the path. The ancestors
  // remain, so their transforms still put the part in its place, and "display" is dropped so that
  // a part hidden at first is drawn as well.
  for (pugi::xml_node node = part; node != root; node = node.parent()) {
    node.remove_attribute("display");
    // The head's filter would shade a lone eye as if it were a mass of its own.
    if (node != part && HasId(part, "eye")) node.remove_attribute("filter");
    // PaintedChildren returns a list of its own, so moving siblings away does not disturb this
    // loop.
    for (const pugi::xml_node sibling : PaintedChildren(node.parent())) {
      if (sibling != node) Hide(sibling);
    }
  }
  return Rasterise(root);
}

}  // namespace pallidora::bake
