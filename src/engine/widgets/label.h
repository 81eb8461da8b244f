#pragma once

#include <string>

#include "engine/text/text_layout.h"
#include "engine/widgets/widget.h"

namespace pallidora {

// A text. It wraps at its width, and with fit="least most" takes the largest font size at which it fits its box.
class Label final : public Widget {
 public:
  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);
  void SetNumber(long long value) { SetText(std::to_string(value)); }
  void SetColor(Color value) { color = value; }
  const TextStyle& Style() const { return style; }
  void SetStyle(const TextStyle& value);

  bool Overflows() const override { return layout.Overflows(); }
  void Draw(DrawList& list) const override;
  void Bind(TemplateBinder& bind) override;

 private:
  Vec2 MeasureContent(Vec2 room) override;

  std::string text;
  TextStyle style{.horizontal = TextAlign::Center, .vertical = TextAlign::Center};
  Color color{0, 0, 0, 1};

  TextLayout layout;
  Vec2 layoutBox{0, 0};
  bool layoutIsStale = true;
};

}  // namespace pallidora
