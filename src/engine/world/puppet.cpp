/*
 * Builds a rig as a tree of child objects, one a part, with a sprite renderer on those that have a
 * sprite.
 */
#include "engine/world/puppet.h"

#include "engine/graphics/sprite_library.h"
#include "engine/templates/template_binder.h"
#include "engine/world/sprite_renderer.h"

namespace pallidora {

PALLIDORA_MARKUP(Element, "rig", Puppet);

void Puppet::Bind(TemplateBinder& bind) {
  std::string path;
  bind.Required("src", path);
  rig = SpriteLibrary::Current().FindRig(path);
  if (!rig) bind.Node().Fail("there is no rig \"{}\"", path);

  std::vector<SceneObject*> objects;
  for (const RigPart& part : rig->parts) {
    const bool isCarried = part.parent != RigPart::kNoParent;
    // A parent must come before its parts in the rig, as its object is looked up here by index.
    SceneObject& object = (isCarried ? *objects[part.parent] : Object()).CreateChild(part.name);
    // A joint at (3, 5) under one at (1, 2) lands at (2, 3).
    object.SetLocalPosition(isCarried ? part.joint - rig->parts[part.parent].joint : part.joint);
    object.SetActive(!part.startsHidden);
    if (part.sprite) object.Attach(std::make_unique<SpriteRenderer>(part.sprite));
    objects.push_back(&object);
  }
}

}  // namespace pallidora
