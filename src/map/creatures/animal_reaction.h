#pragma once

#include <optional>

#include "core/creatures/monster_data.h"
#include "engine/scene/component.h"
#include "map/input/tap_tracker.h"

namespace pallidora {

// A member's name is also the name of its bubble's template under "Creatures/Emotions/".
enum class EmotionType { ExclamationMark, Skull, Love, Sad, Happy, Food, Ground, Nocomment, Smile, Science };

// What a tap does to a creature, by the tool in hand, and the bubbles in which the creature answers. Its object sits in
// the middle of the drawing.
class AnimalReaction final : public Component {
 public:
  // The bubble of a hungry or homeless creature.
  static std::optional<EmotionType> NeedOf(const MonsterData& creature);
  static EmotionType randomEmotion();

  // Does nothing while a bubble is showing.
  void ShowEmotion(EmotionType type);
  int GetMonsterID() const { return _selfMonsterData ? _selfMonsterData->_MonsterID : 1; }
  // Lays the touch collider over a drawing of these bounds, and the bubbles' point above it.
  void FitTo(const Rect& drawing);

  void Bind(TemplateBinder& bind) override;

  Handle<SceneObject> EmotionRoot;

 private:
  static constexpr float kMoveCancelBound = 5;

  // Whether a tap may act: it may not behind the message box.
  static bool ActionFilter();

  void Start() override;
  void OnRelease();
  // These two answer whether the creature has noticed the tap.
  bool Greet();
  bool PoseForPhoto();
  bool IsUndiscovered() const;
  void Discover();
  void ShowMood();

  void AskToStoreGenes();
  void onConfirmStore();
  void AskToPoison();
  void OnConfirmPoison();

  MonsterRef _selfMonsterData;
  TapTracker tap{.moveCancelBound = kMoveCancelBound};
};

}  // namespace pallidora
