/*
 * Drives a frame in a fixed order: waiting components are started, Update runs, sequences advance,
 * newcomers are started, LateUpdate runs, then end-of-frame sequences go on and destroyed objects
 * are freed. Both step lists are sorted by start order, which lets a component's entry be found by
 * binary search. Callbacks may start, stop or destroy things in the middle of a loop, so entries
 * and sequences are first marked as gone and removed later.
 */
#include "engine/scene/scene.h"

#include <cassert>

#include "engine/base/prefetch.h"

namespace pallidora {
namespace {

// Returns a copy, so callbacks may add components or move objects while the caller walks it.
std::vector<Component*> ComponentsOfTree(const SceneObject& top) {
  std::vector<Component*> components;
  for (const auto& component : top.Components()) components.push_back(component.get());
  for (const SceneObject* object : top.Descendants()) {
    for (const auto& component : object->Components()) components.push_back(component.get());
  }
  return components;
}

// A component's own state and the first of its fields, which most steps read.
constexpr std::size_t kStepReadBytes = 96;

}  // namespace

Scene::Scene(const Clock& clock, std::uint32_t seed)
    : clock(clock), random(seed), root(new SceneObject("Scene", nullptr, watch)) {}

Scene::~Scene() {
  // Last made, first to go: views leave before the rules they show.
  while (root->ChildCount() > 0) root->Child(root->ChildCount() - 1).Destroy();
  BuryDestroyed();
}

void Scene::Step(float seconds) {
  BeginFrame(seconds);
  Update();
  EndFrame();
}

void Scene::BeginFrame(float seconds) {
  frameTime = seconds;
  elapsed += seconds;
  ++frameCount;
  StartComponents();
}

void Scene::Update() {
  StartComponents();
  RunStep(updating, &Component::Update, &Component::hasUpdate);
  AdvanceSequences(Sequence::Moment::Update);
  // A component made during Update is started here: it gets LateUpdate in this frame and its first
  // Update in the next.
  StartComponents();
  RunStep(lateUpdating, &Component::LateUpdate, &Component::hasLateUpdate);
}

void Scene::EndFrame() {
  AdvanceSequences(Sequence::Moment::EndOfFrame);
  BuryDestroyed();
}

void Scene::NotifyPause(bool paused) {
  for (Component* component : ComponentsOfTree(*root)) {
    if (component->running) component->OnPause(paused);
  }
}

void Scene::StartComponents() {
  for (size_t i = 0; i < awaitingStart.size(); ++i) {  // Starting one may add more.
    Component* component = awaitingStart[i].Get();
    // One switched off and on again before its start is queued twice; the second entry is passed
    // over.
    if (!component || !component->running || component->started) continue;
    component->started = true;
    component->startOrder = ++lastStartOrder;
    // Start orders only rise, so adding at the end keeps the lists sorted. The entries come before
    // Start, which may disable its own component and must find them.
    updating.push_back({component, component->startOrder, true});
    lateUpdating.push_back({component, component->startOrder, true});
    component->Start();
  }
  awaitingStart.clear();
}

void Scene::RunStep(std::vector<StepEntry>& steps, void (Component::*step)(), bool Component::*wanted) {
  bool anyGone = false;
  // Most of a step is the wait for each component to arrive from memory, so those a few places on are asked for now.
  constexpr size_t kAhead = 8;
  for (size_t i = 0; i < steps.size(); ++i) {  // A step changes entries in place, but adds none.
    if (i + kAhead < steps.size() && steps[i + kAhead].running) Prefetch(steps[i + kAhead].component, kStepReadBytes);
    Component* component = steps[i].component;
    assert(!component || component->running == steps[i].running);
    if (!steps[i].running) {
      anyGone |= !component;
      continue;
    }
    (component->*step)();
    if (!(component->*wanted)) {
      // The order stays in the emptied entry, so the list can still be searched before the erasing
      // below.
      steps[i] = {nullptr, steps[i].order, false};
      anyGone = true;
    }
  }
  if (anyGone) std::erase_if(steps, [](const StepEntry& entry) { return !entry.component; });
}

template <typename Change>
void Scene::ChangeSteps(const Component& component, Change change) {
  for (std::vector<StepEntry>* steps : {&updating, &lateUpdating}) {
    const auto place = std::ranges::lower_bound(*steps, component.startOrder, {},
                                                [](const StepEntry& entry) -> std::uint64_t { return entry.order; });
    // A list that has dropped the component yields a neighbour: among orders 1, 3, 7 a search for
    // 4 lands on 7, which the comparison rejects.
    if (place != steps->end() && place->component == &component) change(*place);
  }
}

void Scene::NoteRunning(const Component& component) {
  ChangeSteps(component, [&](StepEntry& entry) { entry.running = component.running; });
}

void Scene::BuryDestroyed() {
  for (size_t i = 0; i < graveyard.size(); ++i) {  // OnDestroy may destroy more.
    for (Component* component : ComponentsOfTree(*graveyard[i])) {
      if (component->created) component->OnDestroy();
      if (component->started) ChangeSteps(*component, [](StepEntry& entry) { entry = {nullptr, entry.order, false}; });
    }
  }
  // Sequence frames go before the objects, which their locals may still refer to.
  sequences.remove_if([](const RunningSequence& running) { return !running.owner; });
  graveyard.clear();
}

SequenceId Scene::RunSequence(Component& owner, Sequence sequence) {
  RunningSequence& running =
      sequences.emplace_back(RunningSequence{std::move(sequence), &owner, ++lastSequenceId, frameCount});
  // Counted before the first stretch, which may itself stop all of the owner's sequences.
  ++owner.sequenceCount;
  running.sequence.Resume();
  if (running.sequence.IsDone()) Release(running);
  return running.id;
}

// A stopped sequence may be the one that is running, so its frame is only freed with the destroyed objects.
void Scene::StopSequences(Component& owner, SequenceId id) {
  for (RunningSequence& running : sequences) {
    if (running.owner == &owner && (id == 0 || running.id == id)) Release(running);
  }
}

void Scene::AdvanceSequences(Sequence::Moment moment) {
  for (RunningSequence& running : sequences) {
    // A sequence begun in frame 7 has its first Update advance in frame 8, though the end of frame
    // 7 may already carry it on.
    if (!running.owner || (moment == Sequence::Moment::Update && running.startFrame == frameCount)) continue;
    running.sequence.Advance(moment, frameTime);
    if (running.sequence.IsDone()) Release(running);
  }
}

void Scene::Release(RunningSequence& running) {
  if (running.owner) --std::exchange(running.owner, nullptr)->sequenceCount;
}

}  // namespace pallidora
