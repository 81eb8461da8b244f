/*
 * Keeps a roster of the enabled KeepClear components, so that IsTaken can test a rectangle against
 * each one's current world bounds. A disabled component leaves the roster and no longer blocks
 * anything.
 */
#include "map/keep_clear.h"

#include <algorithm>

#include "engine/scene/roster.h"
#include "engine/templates/template_binder.h"

namespace pallidora {

PALLIDORA_MARKUP(Attachment, "keep-clear", KeepClear);

bool KeepClear::IsTaken(const Rect& bounds) {
  return std::ranges::any_of(Roster<KeepClear>::Members(),
                             [&](const KeepClear* thing) { return thing->Bounds().Overlaps(bounds); });
}

// The template gives size and centre, so the area is split into these and rebuilt once both have
// been read.
void KeepClear::Bind(TemplateBinder& bind) {
  Vec2 size = area.Size();
  Vec2 center = area.Center();
  bind.Value("size", size);
  bind.Value("center", center);
  area = Rect::Around(center, size);
}

void KeepClear::OnEnable() { Roster<KeepClear>::Members().push_back(this); }

void KeepClear::OnDisable() { std::erase(Roster<KeepClear>::Members(), this); }

}  // namespace pallidora
