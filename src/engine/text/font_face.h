#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace pallidora {

// A glyph chosen for a character, measured in font sizes.
struct ShapedGlyph {
  std::uint32_t index;
  // Which character of the shaped text it stands for.
  int character;
  float advance;
  // From the pen, with y down.
  Vec2 offset;
};

// How much of each pixel a glyph covers, top row first.
struct GlyphCoverage {
  // The top left corner, from the pen, with y down.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> levels;
};

// One face of a font file. It is measured and drawn unhinted, so a text has the same shape at every size.
class FontFace : public Tracked {
 public:
  // Throws DataError.
  FontFace(const std::filesystem::path& file, int faceIndex);
  ~FontFace() override;

  bool Has(char32_t character) const;
  std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
  // `shift` moves the glyph right by a fraction of a pixel.
  GlyphCoverage Rasterise(std::uint32_t glyph, float pixelSize, float shift) const;

 private:
  struct Engines;

  std::unique_ptr<Engines> engines;
};

}  // namespace pallidora
