#pragma once

#include "engine/widgets/widget.h"

namespace pallidora {

// Blurs what has been drawn behind it.
class Blur final : public Widget {
 public:
  void Draw(DrawList& list) const override;
  void Bind(TemplateBinder& bind) override;

  // In canvas units.
  float strength = 8;
};

}  // namespace pallidora
