#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bake/raster.h"
#include "bake/sheet.h"
#include "bake/xml_source.h"

namespace pallidora::bake {

// An SVG source with its embedded drawings inlined, and what its attributes say about baking it.
class Drawing {
 public:
  struct Part {
    static constexpr int kNoParent = -1;

    std::string name;
    int parent = kNoParent;
    bool startsHidden = false;
    // In the sprite's units, when the part names one.
    std::optional<Point> joint;
  };

  // A creature is a rig without saying so, and is baked finely enough to serve as its icon. Throws SourceError.
  Drawing(const std::filesystem::path& file, bool isCreature);

  const XmlSource& Source() const { return source; }
  const Frame& GetFrame() const { return frame; }
  // The x, y, width and height of the drawing's own coordinates.
  const std::vector<double>& ViewBox() const { return viewBox; }
  // In paint order; empty unless the drawing is a rig.
  const std::vector<Part>& Parts() const { return parts; }

  Raster Rasterise() const { return Rasterise(source.Root()); }
  // Rasterises an altered copy of the drawing's root.
  Raster Rasterise(pugi::xml_node root) const;
  // One part alone, without the parts that it carries.
  Raster RasterisePart(int index) const;

 private:
  void ReadFrame(bool isCreature);
  std::optional<Point> ReadPivot(pugi::xml_node node) const;
  void AddPart(pugi::xml_node node, int parent);
  void AddPartsWithin(pugi::xml_node node, int owner);

  XmlSource source;
  std::vector<double> viewBox;
  Frame frame;
  std::vector<Part> parts;
};

// Keeps an element from being painted, while others can still refer to it.
void Hide(pugi::xml_node element);

}  // namespace pallidora::bake
