#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/scene/component.h"

namespace pallidora {

// Plays an AnimatorGraph on its object and the parts below. It writes only their Pose (and, for "visible", their
// active state); whatever the current state does not move is at rest. Enabling starts it again from its first state.
class Animator final : public Component {
 public:
  // A parameter that the graph never tests is ignored. A trigger waits until a transition takes it.
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  float GetFloat(std::string_view name) const;

  void Play(std::string_view stateName);
  // Jumps to a share, from 0 to 1, of the current state's length.
  void Seek(float share);
  const std::string& StateName() const { return graph->states[state].name; }
  // When above 0: it stops posing while its object lies farther out of view than this, as nothing that it poses
  // reaches farther. "cull-radius" sets it too.
  float CullRadius() const { return cullRadius; }
  void SetCullRadius(float radius) { cullRadius = radius; }

  void Bind(TemplateBinder& bind) override;

  float speed = 1;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void TakeTransition();
  bool IsOpen(const AnimatorGraph::Transition& transition) const;
  void SwitchTo(int next, float blendSeconds);
  void Enter(int next);
  void Advance(float seconds);
  void Apply();
  void FindParts();
  bool IsOutOfView();
  void ForgetViewOrigin();

  // What every frame reads comes first, so that an animator out of view costs as little memory as it can.
  const AnimatorGraph* graph = nullptr;
  int state = 0;
  float time = 0;
  float firedUntil = -1;  // the events up to this time of the clip have run
  float blendLength = 0;
  float blendLeft = 0;
  float cullRadius = 0;
  bool hasEnded = false;
  bool isSettled = false;  // the poses already show what a still state asks for
  // No transition was open, and nothing that one tests has changed since: the parameters, the state, its end.
  bool areTransitionsShut = false;
  // Out of view, the object's place is kept here until it moves, so that the view test need not read the object.
  bool isViewOriginKept = false;
  Vec2 viewOrigin{0, 0};

  // The parts that were there to animate, each found once for all of its channels.
  struct Part {
    Handle<SceneObject> handle;
    SceneObject* object;  // as the handle read when Tracked::Departures() stood at `partsFoundAt`
  };
  // One entry per channel of the graph, in its order, so that a frame reads them all from one place.
  struct ChannelState {
    float rest;
    float value;       // as last written
    float blendStart;  // what a blend fades from
    int part;          // in `parts`; AnimatorGraph::kNone when a loose rig lacks the part
  };
  std::vector<Part> parts;
  std::vector<ChannelState> channels;
  std::uint64_t partsFoundAt = 0;
  std::vector<Action> actions;
  std::vector<float> parameters;
};

}  // namespace pallidora
