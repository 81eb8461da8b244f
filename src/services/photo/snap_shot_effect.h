#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace pallidora {

class Image;
class UITextTypeEffect;
struct MonsterData;

// The instant-photo card, signed with the creature's name and the date.
class SnapShotEffect final : public Component {
 public:
  void SetSnap(SpriteRef sprite);
  void PlaySignature();
  void PlaySignature(const MonsterData& data, bool newspecies);

  void Bind(TemplateBinder& bind) override;

 private:
  void Sign(const std::string& firstLine);

  Handle<Image> snap;
  Handle<UITextTypeEffect> signature;
};

}  // namespace pallidora
