/*
 * Keeps the enabled colliders in the scene's roster, entered on enabling and removed on disabling,
 * and answers which one lies frontmost under a point.
 */
#include "engine/input/collider.h"

#include "engine/scene/roster.h"
#include "engine/templates/template_binder.h"
#include "engine/world/graphic.h"

namespace pallidora {

PALLIDORA_MARKUP(Attachment, "collider", Collider);

void Collider::Bind(TemplateBinder& bind) {
  if (std::string name; bind.Value("around", name)) {
    Handle<Graphic> picture;
    bind(name, picture);
    area = Affine::From(picture->Object().LocalPosition(), picture->Object().Scale()).Apply(picture->LocalBounds());
  }
  // The picture's bounds are only the default: a size or center in the template replaces that part
  // and leaves the other as the picture gave it.
  Vec2 size = area.Size();
  Vec2 center = area.Center();
  bind.Value("size", size);
  bind.Value("center", center);
  area = Rect::Around(center, size);
  bind.Event("on-press", Pressed);
  bind.Event("on-hold", Held);
  bind.Event("on-release", Released);
}

void Collider::OnEnable() { Roster<Collider>::Members().push_back(this); }

void Collider::OnDisable() { std::erase(Roster<Collider>::Members(), this); }

Collider* Collider::FrontmostAt(Vec2 worldPoint) {
  Collider* frontmost = nullptr;
  for (Collider* collider : Roster<Collider>::Members()) {
    if (!collider->Bounds().Contains(worldPoint)) continue;
    // On equal depth the collider enabled later wins: depths 2, 1, 1 choose the third.
    if (!frontmost || collider->Object().Position().z <= frontmost->Object().Position().z) frontmost = collider;
  }
  return frontmost;
}

}  // namespace pallidora
