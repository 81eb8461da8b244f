/*
 * Finds or creates the one manager of a type on behalf of Singleton::Instance, which tries
 * FindPlaced first and calls Create only when that gives null and the run is not quitting. Both
 * store their result in _instance, so later calls skip them.
 */
#include "foundation/singleton.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace pallidora {

Component* SingletonState::FindPlaced(const std::type_info& type) {
  if (applicationIsQuitting) {
    LogWarning("[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
               TypeName(type));
    return nullptr;
  }
  // A surplus manager is only logged; the one constructed first is still returned.
  if (placedCount > 1) {
    LogError(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
        "might fix it.");
  } else if (firstPlaced) {
    LogInfo("[Singleton] Using instance already created: {}", firstPlaced->Object().Name());
  }
  return _instance = firstPlaced;
}

void SingletonState::Create(const std::type_info& type, std::unique_ptr<Component> manager) {
  SceneObject& object = Scene::Current().Root().CreateChild("(singleton) " + TypeName(type));
  // Stored before Wake, so code that runs on waking and asks for Instance gets this manager at
  // once.
  _instance = &object.Attach(std::move(manager));
  LogInfo("[Singleton] An instance of {} is needed in the scene, so '{}' was created to outlast scene changes.",
          TypeName(type), object.Name());
  object.Wake();
}

}  // namespace pallidora
