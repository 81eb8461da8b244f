/*
 * Reads the tint, which Paint fades by the object's opacity.
 */
#include "engine/world/graphic.h"

#include "engine/templates/template_binder.h"

namespace pallidora {

void Graphic::Bind(TemplateBinder& bind) { bind.Value("tint", tint); }

}  // namespace pallidora
