#pragma once

#include <string_view>

namespace pallidora {

class Animator;

// Code that an animator's state carries (behaviour="Name"). One instance serves every animator, so it has no fields.
class StateBehaviour {
 public:
  static const StateBehaviour* Find(std::string_view name);
  static bool Register(std::string_view name, const StateBehaviour& behaviour);

  virtual void OnStateEnter(Animator&) const {}
  virtual void OnStateUpdate(Animator&) const {}
  virtual void OnStateExit(Animator&) const {}

 protected:
  ~StateBehaviour() = default;
};

}  // namespace pallidora

// Beside a behaviour's definition: lets animators name it.
#define PALLIDORA_STATE_BEHAVIOUR(Type) \
  static const Type kThe##Type{};       \
  [[maybe_unused]] static const bool kRegistered##Type = StateBehaviour::Register(#Type, kThe##Type)
