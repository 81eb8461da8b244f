/*
 * Reads a terrain's template into shapes and the bands drawn from them. The constructor walks the
 * children in order, and a band refers to its shapes by their index in the list, so a shape must
 * stand before the first band that names it. Unknown tags, unknown shape names and malformed
 * numbers are reported through Fail.
 */
#include "map/terrain/relief.h"

#include <glm/packing.hpp>

#include "engine/templates/attribute_reader.h"
#include "map/terrain/terrain_chunk.h"

namespace pallidora {
namespace {

// "1 4..7" is 1, 4, 5, 6 and 7.
std::vector<int> ReadNumbers(AttributeReader& reader, std::string_view attribute) {
  std::vector<std::string> words;
  reader.Value(attribute, words);
  std::vector<int> numbers;
  for (const std::string& word : words) {
    // Only the first and last parts count: "4..7" gives 4 and 7, while a lone "1" is both of its
    // own ends.
    const std::vector<std::string_view> ends = SplitWords(word, '.');
    int first = 0, last = 0;
    if (ends.empty() || !ParseValue(ends.front(), first) || !ParseValue(ends.back(), last)) {
      reader.Node().Fail("\"{}\" is no number or range", word);
    }
    // Both ends are included. A range written backwards, such as "7..4", adds nothing.
    for (int number = first; number <= last; ++number) numbers.push_back(number);
  }
  return numbers;
}

Relief::Shape ReadShape(AttributeReader& reader) {
  Relief::Shape shape{.heights = ReadNumbers(reader, "heights"), .grounds = ReadNumbers(reader, "grounds")};
  reader.Required("name", shape.name);
  reader.Choice("rivers", shape.rivers, {{"all", Relief::Rivers::All}, {"flowing", Relief::Rivers::Flowing}});
  return shape;
}

Relief::Band ReadBand(AttributeReader& reader, const std::vector<Relief::Shape>& shapes) {
  // Gives a shape's index, or kNoShape where the attribute is absent, which is how a band goes
  // without a mask.
  const auto shapeIn = [&](std::string_view attribute) {
    std::string name;
    if (!reader.Value(attribute, name)) return Relief::kNoShape;
    const auto place = std::ranges::find(shapes, name, &Relief::Shape::name);
    if (place == shapes.end()) reader.Node().Fail("there is no shape \"{}\"", name);
    return static_cast<int>(place - shapes.begin());
  };

  reader.Node().Require("shape");
  Relief::Band band{.shape = shapeIn("shape"), .mask = shapeIn("within")};
  // If both "within" and "outside" are given, "outside" wins; maskSide -1 turns the mask round.
  if (const int outside = shapeIn("outside"); outside != Relief::kNoShape) {
    band.mask = outside;
    band.maskSide = -1;
  }
  float drop = 0;
  Color color;
  reader.Value("grow", band.grow);
  reader.Value("mask-grow", band.maskGrow);
  reader.Value("scallop", band.scallop);
  reader.Value("drop", drop);
  reader.Required("color", color);
  // The drop becomes whole rows of cells, rounded to the nearest and kept from 0 to kDeepestDrop,
  // so a negative drop counts as none.
  band.dropRows = std::clamp<int>(std::lround(drop / TerrainChunk::kCell), 0, TerrainChunk::kDeepestDrop);
  // Colour is multiplied by alpha before packing, so blending must expect premultiplied values:
  // full red at alpha 0.5 is stored as a red of 0.5. Red lands in the lowest byte.
  band.color = glm::packUnorm4x8({color.r * color.a, color.g * color.a, color.b * color.a, color.a});
  return band;
}

}  // namespace

Relief::Relief(const TemplateNode& terrain) {
  for (const TemplateNode& node : terrain.children) {
    AttributeReader reader(node);
    if (node.tag == "shape") {
      shapes.push_back(ReadShape(reader));
    } else if (node.tag == "band") {
      bands.push_back(ReadBand(reader, shapes));
    } else {
      node.Fail("a terrain holds no <{}>", node.tag);
    }
    // Comes after the reading, since only then is it known which attributes nobody asked for.
    reader.RejectUnread();
  }
}

}  // namespace pallidora
