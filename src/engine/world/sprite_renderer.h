#pragma once

#include "engine/graphics/sprite.h"
#include "engine/world/graphic.h"

namespace pallidora {

// Draws a sprite at its own size, standing on the object's position.
class SpriteRenderer final : public Graphic {
 public:
  explicit SpriteRenderer(SpriteRef sprite = {}) : sprite(std::move(sprite)) {}

  const SpriteRef& GetSprite() const { return sprite; }
  void SetSprite(SpriteRef value) {
    if (value == sprite) return;
    sprite = std::move(value);
    NoteChanged();
  }

  Rect LocalBounds() const override { return sprite ? sprite->BoundsAboutPivot() : Rect{}; }
  void Draw(DrawList& list) const override;
  void Bind(TemplateBinder& bind) override;

 private:
  SpriteRef sprite;
};

}  // namespace pallidora
