/*
 * Hands the sprite to the draw list with the object's world transform and its faded tint; without
 * a sprite nothing is drawn.
 */
#include "engine/world/sprite_renderer.h"

#include "engine/graphics/draw_list.h"
#include "engine/templates/template_binder.h"

namespace pallidora {

PALLIDORA_MARKUP(Element, "sprite", SpriteRenderer);

void SpriteRenderer::Bind(TemplateBinder& bind) {
  Graphic::Bind(bind);
  bind.Value("src", sprite);
}

void SpriteRenderer::Draw(DrawList& list) const {
  if (sprite) list.AddSprite(*sprite, Object().WorldTransform(), Paint());
}

}  // namespace pallidora
