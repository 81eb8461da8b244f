#pragma once

#include <algorithm>
#include <list>
#include <memory>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/scene/component.h"

namespace pallidora {

// Owns every object of one run and steps their components. It needs no window.
class Scene : public PerRun<Scene> {
 public:
  Scene(const Clock& clock, std::uint32_t seed);
  ~Scene();

  SceneObject& Root() { return *root; }
  // What the map's painter is told of the changes to the objects.
  DrawingWatch& Watch() { return watch; }

  // A whole frame, for a run that draws nothing.
  void Step(float seconds);

  // The parts of a frame, in order. Input goes in after BeginFrame, drawing after Update.
  void BeginFrame(float seconds);
  void Update();
  void EndFrame();

  void NotifyPause(bool paused);

  // The one T of this run, made on first use and kept until every object is gone.
  template <typename T>
  T& State() {
    static const size_t index = stateTypeCount++;
    if (index >= states.size()) states.resize(index + 1);
    if (!states[index]) {
      auto state = std::make_shared<T>();  // May itself ask for other state.
      states[index] = std::move(state);
    }
    return *static_cast<T*>(states[index].get());
  }

  DateTime Now() const { return clock.Now(); }
  float FrameTime() const { return frameTime; }
  // The frame times of this run, added up.
  double Elapsed() const { return elapsed; }
  std::uint64_t FrameCount() const { return frameCount; }

 private:
  friend class Component;
  friend class SceneObject;

  // A started component that has a per-frame step, in the order of starting. The component's running state is kept
  // here as well, so that a step passes over the stopped ones without reading them.
  struct StepEntry {
    Component* component;  // null once its object has gone
    std::uint64_t order : 63;
    std::uint64_t running : 1;
  };

  struct RunningSequence {
    Sequence sequence;
    Component* owner;  // null once the sequence has ended or been stopped
    SequenceId id;
    std::uint64_t startFrame;
  };

  void StartComponents();
  void RunStep(std::vector<StepEntry>& steps, void (Component::*step)(), bool Component::*wanted);
  // For a started component: `change` is applied to its entry in each list of steps that holds it.
  template <typename Change>
  void ChangeSteps(const Component& component, Change change);
  // A started component has begun or ceased to run.
  void NoteRunning(const Component& component);
  void BuryDestroyed();

  SequenceId RunSequence(Component& owner, Sequence sequence);
  // An id of 0 stops all of the owner's.
  void StopSequences(Component& owner, SequenceId id);
  void AdvanceSequences(Sequence::Moment moment);
  static void Release(RunningSequence& running);

  static inline size_t stateTypeCount = 0;

  const Clock& clock;
  Random random;
  float frameTime = 0;
  double elapsed = 0;
  std::uint64_t frameCount = 0;
  SequenceId lastSequenceId = 0;
  std::uint64_t lastStartOrder = 0;

  std::vector<std::shared_ptr<void>> states;
  DrawingWatch watch;  // before the objects, which report to it until they are gone
  std::unique_ptr<SceneObject> root;
  std::vector<std::unique_ptr<SceneObject>> graveyard;
  std::vector<Handle<Component>> awaitingStart;
  std::vector<StepEntry> updating;
  std::vector<StepEntry> lateUpdating;
  std::list<RunningSequence> sequences;
};

// The device's local date and time.
inline DateTime Now() { return Scene::Current().Now(); }
inline DateTime Today() { return StartOfDay(Now()); }
// The seconds that this frame stands for, however long it was held up.
inline float FrameTime() { return Scene::Current().FrameTime(); }
// The step of what moves on screen. After a stall it goes on from where it was, rather than leaping.
inline float AnimationTime() {
  constexpr float kLongestStep = 1.f / 3;
  return std::min(FrameTime(), kLongestStep);
}

}  // namespace pallidora
