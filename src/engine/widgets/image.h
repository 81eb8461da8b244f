#pragma once

#include "engine/graphics/sprite.h"
#include "engine/widgets/widget.h"

namespace pallidora {

// A sprite in its own proportions, as large as fits; or stretched, whole or in nine slices. It may be empty.
class Image final : public Widget {
 public:
  Image() { SetSize({64, 64}); }

  const SpriteRef& GetSprite() const { return sprite; }
  void SetSprite(SpriteRef value) { sprite = std::move(value); }

  void Draw(DrawList& list) const override;
  void Bind(TemplateBinder& bind) override;

 private:
  SpriteRef sprite;
  bool stretches = false;
  float slice = 0;
};

}  // namespace pallidora
