#include "engine/world/world_painter.h"

#include <algorithm>

namespace pallidora {

void WorldPainter::Paint(const SceneObject& top, const Rect& visible, DrawList& list) {
  entries.clear();
  Gather(top, visible);
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.depth != b.depth ? a.depth > b.depth : a.order < b.order; });
  for (const Entry& entry : entries) entry.graphic->Draw(list);
}

void WorldPainter::Gather(const SceneObject& object, const Rect& visible) {
  if (!object.IsActive()) return;
  Graphic* graphic = object.OwnGraphic();
  if (graphic && graphic->AsWidget()) return;
  if (object.WorldAlpha() <= 0) return;
  if (object.CullRadius() > 0 && !visible.Grown(object.CullRadius()).Contains(object.WorldTransform().origin)) return;

  if (graphic && graphic->IsEnabled() && graphic->Tint().a > 0 && graphic->Bounds().Overlaps(visible)) {
    entries.push_back({object.Position().z, static_cast<int>(entries.size()), graphic});
  }
  for (const auto& child : object.ChildView()) Gather(*child, visible);
}

}  // namespace pallidora
