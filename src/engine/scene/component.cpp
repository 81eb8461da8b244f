/*
 * Switches a component on and off by comparing what should run with what does, and lets its
 * sequences live only while it runs.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"
#include "engine/world/graphic.h"

namespace pallidora {

void Component::SetEnabled(bool value) {
  if (value != enabled && object && object->graphic == this) object->NoteRestyled();
  enabled = value;
  RefreshRunning();
}

SequenceId Component::Run(Sequence sequence) {
  return running ? Scene::Current().RunSequence(*this, std::move(sequence)) : 0;
}

void Component::Stop(SequenceId sequence) {
  if (sequence != 0) Scene::Current().StopSequences(*this, sequence);
}

void Component::StopAllSequences() {
  if (sequenceCount > 0) Scene::Current().StopSequences(*this, 0);
}

void Component::RefreshRunning() {
  // The created flag is tested first, since object is still null before attachment.
  const bool shouldRun = created && enabled && object->IsActiveInHierarchy();
  if (shouldRun == running) return;
  // Set before the callbacks, so OnEnable can already run sequences and OnDisable can start none.
  running = shouldRun;
  if (started) Scene::Current().NoteRunning(*this);
  if (running) {
    if (!started) Scene::Current().awaitingStart.emplace_back(this);
    OnEnable();
  } else {
    StopAllSequences();
    OnDisable();
  }
}

}  // namespace pallidora
