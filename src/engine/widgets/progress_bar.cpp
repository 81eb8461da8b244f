/*
 * Draws the track as its surface and over it a rounded bar whose width follows the progress.
 */
#include "engine/widgets/progress_bar.h"

#include "engine/graphics/draw_list.h"
#include "engine/templates/template_binder.h"

namespace pallidora {

PALLIDORA_MARKUP(Element, "bar", ProgressBar);

void ProgressBar::Bind(TemplateBinder& bind) {
  Widget::Bind(bind);
  bind.Value("color", color);
  bind.Value("progress", progress);
}

void ProgressBar::Draw(DrawList& list) const {
  Widget::Draw(list);
  if (progress == 0) return;
  Rect bar = ContentArea();
  // In an area 200 wide and 20 high, a progress of 0.5 gives 110.
  bar.width = glm::mix(bar.height, bar.width, progress);  // It starts as a whole round end.
  list.AddRoundedRect(bar, surface.radius, Object().WorldTransform(), color * Paint());
}

}  // namespace pallidora
