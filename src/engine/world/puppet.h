#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace pallidora {

// A drawing in movable parts: it gives its object one child per part, named as in the drawing and placed on the
// part's joint, for an animator to turn.
class Puppet final : public Component {
 public:
  // The drawing in one piece.
  const SpriteRef& Whole() const { return rig->whole; }

  void Bind(TemplateBinder& bind) override;

 private:
  RigRef rig;
};

}  // namespace pallidora
