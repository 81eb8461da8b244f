#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace pallidora {

class SpriteImage;

// A picture that can be drawn. Lengths are world units for world art and pixels for interface art; points are
// measured from the top left corner of the untrimmed drawing, with y down.
struct Sprite {
  std::string path;
  Vec2 size{};
  Vec2 pivot{};
  // The part of the drawing that holds anything visible.
  Rect bounds{};
  std::shared_ptr<const SpriteImage> image;

  // `bounds` as DrawList::AddSprite places them: about the pivot, with y up and (x, y) the lower left corner.
  Rect BoundsAboutPivot() const {
    return {bounds.x - pivot.x, pivot.y - bounds.y - bounds.height, bounds.width, bounds.height};
  }
};

using SpriteRef = std::shared_ptr<const Sprite>;

// A piece of a drawing that moves by itself, such as a leg or a windmill's sails.
struct RigPart {
  static constexpr int kNoParent = -1;

  std::string name;
  // Index of the part that carries this one; it always comes earlier in the rig.
  int parent = kNoParent;
  // As large as the whole drawing, with its pivot on the joint. Empty for a part that only carries others.
  SpriteRef sprite;
  // Where the part turns, from the pivot of the whole drawing (not from its parent's joint), with y up.
  Vec2 joint{};
  bool startsHidden = false;
};

// A drawing cut into its parts, in paint order.
struct Rig {
  SpriteRef whole;
  std::vector<RigPart> parts;
};

using RigRef = std::shared_ptr<const Rig>;

}  // namespace pallidora
