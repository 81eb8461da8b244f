/*
 * Opens a primary face and one CJK face per regional style, and picks between them for each
 * character.
 */
#include "engine/text/fonts.h"

#include "engine/text/font_face.h"
#include "engine/text/rich_text.h"

namespace pallidora {

Fonts::Fonts(const FontFiles& files) : primary(std::make_unique<FontFace>(files.primary, 0)) {
  for (int style = 0; style < kCjkStyleCount; ++style) cjk[style] = std::make_unique<FontFace>(files.cjk, style);
}

Fonts::~Fonts() = default;

bool Fonts::HasGlyph(char32_t character) const { return IsBlank(character) || FaceFor(character).Has(character); }

const FontFace& Fonts::FaceFor(char32_t character) const {
  if (primary->Has(character) || character < U' ') return *primary;
  const FontFace& fallback = *cjk[static_cast<int>(cjkStyle)];
  // If neither face has the character, the primary is still returned, so the caller gets a face in
  // either case.
  return fallback.Has(character) ? fallback : *primary;
}

}  // namespace pallidora
