#pragma once

#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/sequence.h"

namespace pallidora {

class TemplateBinder;

// Names one run of a sequence; 0 names none.
using SequenceId = std::uint64_t;

// A piece of behaviour on a scene object. Its steps come in this order: Bind (when made from a template), OnCreate,
// OnEnable, Start (once, before its first Update), Update and LateUpdate every frame, OnDisable, OnDestroy.
// OnEnable and OnDisable repeat whenever the component or an object above it is switched.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& Object() const { return *object; }
  // Another component of the same object, which must be there.
  template <typename T>
  T& Get() const {
    return object->Get<T>();
  }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  // Enabled, on an object that is active all the way up.
  bool IsRunning() const { return running; }

  // Runs the sequence up to its first wait and carries it on from there. Nothing runs unless IsRunning().
  SequenceId Run(Sequence sequence);
  void Stop(SequenceId sequence);
  void StopAllSequences();

  // Takes this component's settings, parts and actions from the template it is made from.
  virtual void Bind(TemplateBinder&) {}

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A component that does not override a per-frame step is never asked again.
  virtual void Update() { hasUpdate = false; }
  virtual void LateUpdate() { hasLateUpdate = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The game goes to the background, or returns.
  virtual void OnPause(bool /*paused*/) {}

 private:
  friend class Scene;
  friend class SceneObject;

  virtual void OnAttach() {}
  void RefreshRunning();

  SceneObject* object = nullptr;
  std::uint64_t startOrder = 0;  // among all components of the run; 0 until started
  int sequenceCount = 0;
  bool enabled = true;
  bool created = false;
  bool running = false;
  bool started = false;
  bool hasUpdate = true;
  bool hasLateUpdate = true;
};

}  // namespace pallidora
