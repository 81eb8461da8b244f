#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace pallidora {

// The running components of one kind, in the order they were enabled. They enter and leave by themselves.
template <typename T>
struct Roster {
  static std::vector<T*>& Members() { return Scene::Current().State<Roster>().members; }

  std::vector<T*> members;
};

}  // namespace pallidora
