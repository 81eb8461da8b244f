#pragma once

#include <array>
#include <filesystem>
#include <memory>

#include "engine/base/per_run.h"

namespace pallidora {

class FontFace;

// Which regional forms Chinese, Japanese and Korean characters take.
enum class CjkStyle { Japanese, Korean, SimplifiedChinese, TraditionalChinese };

struct FontFiles {
  std::filesystem::path primary = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
  // A collection whose first faces are in the order of CjkStyle.
  std::filesystem::path cjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
};

// The game's typeface, with a CJK face behind it for the characters that it lacks. Needs no GL context.
class Fonts : public PerRun<Fonts> {
 public:
  // Throws DataError when a file is missing or is no font.
  explicit Fonts(const FontFiles& files = {});
  ~Fonts();

  // Holds for texts laid out from now on.
  void SetCjkStyle(CjkStyle style) { cjkStyle = style; }
  CjkStyle GetCjkStyle() const { return cjkStyle; }

  bool HasGlyph(char32_t character) const;
  const FontFace& FaceFor(char32_t character) const;

 private:
  static constexpr int kCjkStyleCount = 4;

  std::unique_ptr<FontFace> primary;
  std::array<std::unique_ptr<FontFace>, kCjkStyleCount> cjk;
  CjkStyle cjkStyle = CjkStyle::TraditionalChinese;
};

}  // namespace pallidora
