/*
 * Shapes text with HarfBuzz into glyph indices and positions, and turns single glyphs into
 * coverage bitmaps with FreeType. The constructor opens the file and the HarfBuzz side; the
 * FreeType side opens on the first Rasterise call and reads the same bytes. Both number the glyphs
 * of a face alike, so an index from Shape can go straight to Rasterise.
 */
#include "engine/text/font_face.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H

#include <span>

#include "engine/base/data_error.h"

namespace pallidora {
namespace {

// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

}  // namespace

// HarfBuzz shapes and FreeType rasterises, both from one mapping of the file.
struct FontFace::Engines {
  template <typename T, auto release>
  struct Release {
    void operator()(T* object) const { release(object); }
  };
  template <typename T, auto release>
  using Owned = std::unique_ptr<T, Release<T, release>>;

  // Opened at the first glyph drawn: most runs never draw from most faces.
  FT_Face Outlines() {
    if (outlines) return outlines.get();
    FT_Library newLibrary = nullptr;
    FT_Init_FreeType(&newLibrary);
    library.reset(newLibrary);
    unsigned length = 0;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(file.get(), &length));
    FT_Face newFace = nullptr;
    // FreeType borrows these bytes without copying them, so the blob has to outlive the face.
    FT_New_Memory_Face(newLibrary, bytes, length, hb_face_get_index(face.get()), &newFace);
    outlines.reset(newFace);
    return newFace;
  }

  // Members are destroyed in reverse order: the FreeType face goes before its library, and both
  // before the file's bytes.
  Owned<hb_blob_t, hb_blob_destroy> file;
  Owned<hb_face_t, hb_face_destroy> face;
  Owned<hb_font_t, hb_font_destroy> font;
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  Owned<FT_FaceRec_, FT_Done_Face> outlines;
};

FontFace::FontFace(const std::filesystem::path& file, int faceIndex) : engines(std::make_unique<Engines>()) {
  engines->file.reset(hb_blob_create_from_file(file.c_str()));
  // A file that cannot be read gives an empty blob with a count of 0, so this test also covers a
  // missing file. A collection of four faces accepts indices 0 to 3.
  if (static_cast<int>(hb_face_count(engines->file.get())) <= faceIndex) {
    throw DataError("{}: the font is missing or damaged", file.string());
  }
  engines->face.reset(hb_face_create(engines->file.get(), faceIndex));
  engines->font.reset(hb_font_create(engines->face.get()));
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(engines->font.get(), character, &glyph);
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text) const {
  // Without ligatures every character keeps a glyph, so a line or a colour can end after any of them.
  constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  const Engines::Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), text.size(), 0, -1);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  // The face decides the regional forms, not the language of the desktop.
  hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
  // Guessing fills in only what is unset, here the script, so direction and language must be set
  // before it.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(engines->font.get(), buffer.get(), &kNoLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
  // The font keeps HarfBuzz's default scale, which is in design units: at 1000 units to the em, an
  // advance of 600 becomes 0.6 font sizes. HarfBuzz has y up, hence the minus sign below.
  const float unit = 1.f / hb_face_get_upem(engines->face.get());
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster), positions[i].x_advance * unit,
                      Vec2(positions[i].x_offset, -positions[i].y_offset) * unit});
  }
  return glyphs;
}

GlyphCoverage FontFace::Rasterise(std::uint32_t glyph, float pixelSize, float shift) const {
  const FT_Face face = engines->Outlines();
  FT_Vector pen{ToFixed(shift), 0};
  // The face remembers its transform, so it is set on each call. A shift of 0.25 becomes 16 in
  // 64ths.
  FT_Set_Transform(face, nullptr, &pen);
  // A resolution of 0 means 72 dpi, where one point is one pixel.
  if (FT_Set_Char_Size(face, 0, ToFixed(pixelSize), 0, 0) != 0 ||
      FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }

  const FT_Bitmap& bitmap = face->glyph->bitmap;
  GlyphCoverage coverage{face->glyph->bitmap_left, -face->glyph->bitmap_top, static_cast<int>(bitmap.width),
                         static_cast<int>(bitmap.rows)};
  for (int y = 0; y < coverage.height; ++y) {
    // Rows lie pitch bytes apart, which can exceed the width, so copying only the width drops the
    // padding. The copy is needed because the next glyph loaded replaces the bitmap.
    const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
    coverage.levels.insert(coverage.levels.end(), row, row + coverage.width);
  }
  return coverage;
}

}  // namespace pallidora
