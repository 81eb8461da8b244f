#pragma once

#include "engine/scene/component.h"

namespace pallidora {

class Animator;

// A character that strolls about a point and rests in between. Its drawing faces right.
class Role final : public Component {
 public:
  // How far it strays from its centre.
  static constexpr Vec2 kReach{1.5f, 0.3f};

  // Until it has a centre, the character stays where it is.
  void SetAroundCenter(Vec2 pos) { _CenterPosition = pos; }
  void Bind(TemplateBinder& bind) override;

 private:
  enum class RoleActionType { Idle, Move };

  void Update() override;
  void Walk();
  void ChooseNextAction();

  Handle<Animator> _RoleAnimator;
  float _Speed = 1;
  Vec2 _CenterPosition{0, 0};
  Vec2 _MoveDistancePerSecond{0, 0};
  float _ActionTimer = 0;
  RoleActionType _MoveType = RoleActionType::Idle;
};

}  // namespace pallidora
