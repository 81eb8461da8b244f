/*
 * Maps behaviour names to their single instances, and defines two behaviours that register
 * themselves before any graph looks them up by name.
 */
#include "engine/animation/state_behaviour.h"

#include <map>

#include "engine/animation/animator.h"
#include "engine/base/random.h"

namespace pallidora {
namespace {

auto& Behaviours() {
  // Created on first call, so it exists for registrations from other files, whatever order their
  // statics start in.
  static std::map<std::string_view, const StateBehaviour*> behaviours;
  return behaviours;
}

// Ends a one-shot effect.
struct OnEnterStateDestroy final : StateBehaviour {
  void OnStateEnter(Animator& animator) const override { animator.Object().Destroy(); }
};
PALLIDORA_STATE_BEHAVIOUR(OnEnterStateDestroy);

// Keeps things that share a looping state out of step.
struct RandomOffset final : StateBehaviour {
  void OnStateEnter(Animator& animator) const override { animator.Seek(Random::Value()); }
};
PALLIDORA_STATE_BEHAVIOUR(RandomOffset);

}  // namespace

const StateBehaviour* StateBehaviour::Find(std::string_view name) {
  const auto place = Behaviours().find(name);
  return place == Behaviours().end() ? nullptr : place->second;
}

bool StateBehaviour::Register(std::string_view name, const StateBehaviour& behaviour) {
  // Neither name nor instance is copied, so both must last. A name already taken keeps its first
  // instance and gives false.
  return Behaviours().emplace(name, &behaviour).second;
}

}  // namespace pallidora
