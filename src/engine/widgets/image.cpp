/*
 * Draws the widget's surface, then the sprite inside the padding: in nine slices if `slice` is
 * set, else stretched, else fitted.
 */
#include "engine/widgets/image.h"

#include "engine/graphics/draw_list.h"
#include "engine/templates/template_binder.h"

namespace pallidora {

PALLIDORA_MARKUP(Element, "image", Image);

void Image::Bind(TemplateBinder& bind) {
  Widget::Bind(bind);
  bind.Value("src", sprite);
  bind.Value("stretch", stretches);
  bind.Value("slice", slice);
}

void Image::Draw(DrawList& list) const {
  Widget::Draw(list);
  // An empty image still shows its surface, such as a fill or an outline.
  if (!sprite) return;
  const Affine& transform = Object().WorldTransform();
  if (slice > 0) {
    list.AddNineSlice(*sprite, ContentArea(), slice, slice, transform, Paint());
  } else if (stretches) {
    list.AddImage(*sprite, ContentArea(), transform, Paint());
  } else {
    list.AddFittedImage(*sprite, ContentArea(), transform, Paint());
  }
}

}  // namespace pallidora
