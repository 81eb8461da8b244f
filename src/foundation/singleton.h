#pragma once

#include <typeinfo>

#include "engine/scene/scene.h"

namespace pallidora {

// What one run knows about one type of manager.
struct SingletonState {
  // Logs the outcome. Null when there is none in the scene yet, or none any more.
  Component* FindPlaced(const std::type_info& type);
  void Create(const std::type_info& type, std::unique_ptr<Component> manager);

  Component* _instance = nullptr;
  Component* firstPlaced = nullptr;
  int placedCount = 0;
  bool applicationIsQuitting = false;
};

// The base of every manager: a component that each run has one of.
template <typename T>
class Singleton : public Component {
 public:
  // The one in the scene, or else a new one. Null once it has been destroyed.
  static T* Instance() {
    SingletonState& state = State();
    if (!state._instance && !state.FindPlaced(typeid(T)) && !state.applicationIsQuitting) {
      state.Create(typeid(T), std::make_unique<T>());
    }
    return static_cast<T*>(state._instance);
  }

 protected:
  Singleton() {
    if (runState.placedCount++ == 0) runState.firstPlaced = this;
  }
  ~Singleton() override { runState = {.applicationIsQuitting = true}; }

 private:
  struct StateOfT : SingletonState {};
  static SingletonState& State() { return Scene::Current().State<StateOfT>(); }

  SingletonState& runState = State();
};

}  // namespace pallidora
