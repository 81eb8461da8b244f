#pragma once

#include "core/encyclopaedia/monster_illustration_data.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace pallidora {

class Image;
class Label;

// One species or one of its looks: a number until it is seen, a silhouette until it is tapped, faded once it is gone.
class UIIllustrationIcon final : public Component {
 public:
  void SetMonsterByID(int ID, int ViewIndex);
  void SetMonsterState(MonsterState state);
  // Names the look by its MonsterSkinType.
  void SetIconName(int type);
  void SetSelected(bool isSelected) { selection->SetActive(isSelected); }

  void Bind(TemplateBinder& bind) override;

  int monsterID = 0;
  int viewIndex = 0;

 private:
  SpriteRef HomeCard() const;

  Handle<Image> IconImage, card;
  Handle<Label> NumberText, IconName;
  Handle<SceneObject> extinctNote, selection;
  SpriteRef EmptySprite, plainCard, blankCard;
};

}  // namespace pallidora
