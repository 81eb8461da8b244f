/*
 * Blurs what the list already holds inside the widget's bounds, then draws the widget's surface on
 * top, so the surface itself stays sharp.
 */
#include "engine/widgets/blur.h"

#include "engine/graphics/draw_list.h"
#include "engine/templates/template_binder.h"

namespace pallidora {

PALLIDORA_MARKUP(Element, "blur", Blur);

void Blur::Bind(TemplateBinder& bind) {
  Widget::Bind(bind);
  bind.Value("strength", strength);
}

void Blur::Draw(DrawList& list) const {
  if (const float radius = strength * Object().WorldAlpha(); radius > 0) {
    list.PushClip(LocalBounds(), Object().WorldTransform());
    list.AddBlur(radius);
    list.PopClip();
  }
  Widget::Draw(list);
}

}  // namespace pallidora
