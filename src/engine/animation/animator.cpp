/*
 * Runs a state machine over animation clips and writes the resulting values to the parts of a
 * scene object. Once a frame it takes at most one open transition, moves the clip's time on, fires
 * the events passed and then applies the pose. Flags spare work: transitions are not looked at
 * again until something they depend on changes, and a finished or distant animation is not
 * written. Parts are reached through raw pointers, which are renewed from their handles whenever
 * the count of departed objects has changed.
 */
#include "engine/animation/animator.h"

#include "engine/base/prefetch.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_binder.h"
#include "engine/templates/template_library.h"
#include "engine/world/camera.h"

namespace pallidora {
namespace {

using Property = AnimatorGraph::Property;

// The value a channel has when the current state does not animate it. Visibility rests at whatever
// the part had when bound; offsets and rotation rest at 0, scales and alpha at 1.
float RestValue(Property property, const SceneObject* target) {
  if (property == Property::Visible) return target && target->IsActive() ? 1 : 0;
  return property == Property::X || property == Property::Y || property == Property::Rotation ? 0 : 1;
}

// Changes one property of the current pose and leaves the others, so several channels can act on
// the same part. Visibility is no part of the pose and returns early.
void Write(SceneObject& target, Property property, float value) {
  Pose pose = target.CurrentPose();
  switch (property) {
    case Property::X:
      pose.offset.x = value;
      break;
    case Property::Y:
      pose.offset.y = value;
      break;
    case Property::Scale:
      pose.scale = {value, value};
      break;
    case Property::ScaleX:
      pose.scale.x = value;
      break;
    case Property::ScaleY:
      pose.scale.y = value;
      break;
    case Property::Rotation:
      pose.rotation = value;
      break;
    case Property::Alpha:
      pose.alpha = std::clamp(value, 0.f, 1.f);
      break;
    case Property::Visible:
      return target.SetActive(value >= 0.5f);
  }
  target.SetPose(pose);
}

bool Holds(const AnimatorGraph::Condition& condition, float value) {
  switch (condition.comparison) {
    case '=':
      return value == condition.value;
    case '<':
      return value < condition.value;
    case '>':
      return value > condition.value;
    // Any other sign means "not equal".
    default:
      return value != condition.value;
  }
}

}  // namespace

PALLIDORA_MARKUP(Attachment, "animator", Animator);
PALLIDORA_MARKUP(Attribute, "animator", Animator);

void Animator::Bind(TemplateBinder& bind) {
  // The graph may stand inside an animator element, or in a file named by the element's "src" or
  // by another element's "animator" attribute.
  const bool isElement = bind.Node().tag == "animator";
  const TemplateNode* source = &bind.Node();
  if (std::string path; bind.Value(isElement ? "src" : "animator", path)) {
    if (!Template::Exists("Animators/" + path)) source->Fail("there is no animator \"{}\"", path);
    source = &TemplateLibrary::Current().Get("Animators/" + path);
  }
  graph = &AnimatorGraph::Of(*source);

  // What an animator's file says of itself holds unless the element that uses it says otherwise.
  bool toleratesMissingParts = false;
  AttributeReader defaults(*source);
  for (AttributeReader* reader : {&defaults, isElement ? &bind : &defaults}) {
    reader->Value("speed", speed);
    reader->Value("loose", toleratesMissingParts);
    reader->Value("cull-radius", cullRadius);
  }

  std::vector<int> partOfTarget;
  for (const std::string& name : graph->targets) {
    SceneObject* part = name.empty() ? &Object() : Object().Find(name);
    if (!part && !toleratesMissingParts) bind.Node().Fail("there is no part \"{}\" to animate", name);
    // The index is taken before the part is added. If the second of three targets is missing, the
    // list reads 0, kNone, 1.
    partOfTarget.push_back(part ? std::ssize(parts) : AnimatorGraph::kNone);
    if (part) parts.push_back({part, part});
  }
  partsFoundAt = Tracked::Departures();
  for (const AnimatorGraph::Channel& channel : graph->channels) {
    const int part = partOfTarget[channel.target];
    const float rest = RestValue(channel.property, part == AnimatorGraph::kNone ? nullptr : parts[part].object);
    // A channel without a part still gets its entry, because tracks and Apply use the graph's
    // channel numbers as indices here.
    channels.push_back({rest, rest, 0, part});
  }
  parameters.resize(graph->parameters.size());
  // Sized before the actions are resolved, since the callbacks store by index.
  actions.resize(graph->actions.size());
  for (size_t i = 0; i < actions.size(); ++i) {
    bind.Resolve(graph->actions[i], [this, i](Action action) { actions[i] = std::move(action); });
  }
}

void Animator::SetFloat(std::string_view name, float value) {
  const auto place = std::ranges::find(graph->parameters, name);
  if (place == graph->parameters.end()) return;
  parameters[place - graph->parameters.begin()] = value;
  // A new value may open a transition, so they must be looked at again. Without this, a trigger
  // set in a quiet state would go unnoticed.
  areTransitionsShut = false;
}

float Animator::GetFloat(std::string_view name) const {
  const auto place = std::ranges::find(graph->parameters, name);
  return place == graph->parameters.end() ? 0 : parameters[place - graph->parameters.begin()];
}

void Animator::Play(std::string_view stateName) {
  const int next = graph->FindState(stateName);
  if (next == AnimatorGraph::kNone) throw DataError("{} has no state \"{}\"", Object().Path(), stateName);
  SwitchTo(next, 0);
}

void Animator::Seek(float share) {
  // Moving firedUntil along with the time keeps the skipped events from firing. A share of 0.5 in
  // a clip of 2 s puts both at 1.
  time = firedUntil = share * graph->states[state].length;
  isSettled = false;
}

// Starts over from the first state without a blend, and applies it at once so that the old pose is
// not shown for a frame.
void Animator::OnEnable() {
  blendLeft = 0;
  Enter(0);
  Apply();
}

void Animator::OnDisable() {
  ForgetViewOrigin();
  areTransitionsShut = false;
  for (const AnimatorGraph::Transition& transition : graph->transitions) {
    // An unused trigger is dropped here, or it would fire when the object is next enabled.
    // Ordinary parameters keep their values.
    if (transition.trigger != AnimatorGraph::kNone) parameters[transition.trigger] = 0;
  }
}

void Animator::LateUpdate() {
  // One in view goes on to read its object, its parts and its lists, which are asked for while the clip moves on.
  if (!isSettled && !isViewOriginKept) {
    Prefetch(parts);
    Prefetch(channels);
    Object().PrefetchPosing();
  }
  TakeTransition();
  if (IsRunning()) Advance(AnimationTime() * speed);
  // IsRunning is asked again because an event or behaviour may have stopped the animator. Out of
  // view, time and events still go on; just the writing is left out.
  if (IsRunning() && !isSettled && !IsOutOfView()) Apply();
}

// The first open transition in the graph's order wins, and its trigger is used up. If none is
// open, the search stays shut until a parameter is set, a state is entered or the clip's ended
// state changes.
void Animator::TakeTransition() {
  if (areTransitionsShut) return;
  for (const AnimatorGraph::Transition& transition : graph->transitions) {
    if (!IsOpen(transition)) continue;
    if (transition.trigger != AnimatorGraph::kNone) parameters[transition.trigger] = 0;
    return SwitchTo(transition.to, transition.blend);
  }
  areTransitionsShut = true;
}

bool Animator::IsOpen(const AnimatorGraph::Transition& transition) const {
  // Only a trigger starts the current state over.
  if (transition.trigger == AnimatorGraph::kNone ? transition.to == state : parameters[transition.trigger] == 0) {
    return false;
  }
  // An empty list of origins means that the transition holds from any state.
  if (!transition.from.empty() && std::ranges::find(transition.from, state) == transition.from.end()) return false;
  if (transition.waitsForEnd && !hasEnded) return false;
  return std::ranges::all_of(transition.conditions,
                             [&](const auto& condition) { return Holds(condition, parameters[condition.parameter]); });
}

void Animator::SwitchTo(int next, float blendSeconds) {
  for (const StateBehaviour* behaviour : graph->states[state].behaviours) behaviour->OnStateExit(*this);
  // Blending starts from the values last worked out, even halfway through another blend, so an
  // interrupted one does not jump.
  for (ChannelState& channel : channels) channel.blendStart = channel.value;
  blendLength = blendLeft = blendSeconds;
  Enter(next);
}

void Animator::Enter(int next) {
  state = next;
  time = 0;
  // Below 0, so that an event at time 0 fires on the first Advance.
  firedUntil = -1;
  hasEnded = isSettled = areTransitionsShut = false;
  for (const StateBehaviour* behaviour : graph->states[state].behaviours) behaviour->OnStateEnter(*this);
}

void Animator::Advance(float seconds) {
  const AnimatorGraph::State& current = graph->states[state];
  time += seconds;
  blendLeft = std::max(blendLeft - seconds, 0.f);
  // Moved on before the actions run, because an action may switch states and Enter then sets its
  // own value. An event fires when it lies after the old mark and not after the new time, hence
  // once per pass.
  const float since = std::exchange(firedUntil, time);
  for (const AnimatorGraph::Event& event : current.events) {
    if (event.time > since && event.time <= time && IsRunning()) actions[event.action]();
  }
  for (const StateBehaviour* behaviour : current.behaviours) behaviour->OnStateUpdate(*this);
  // If an action or behaviour has switched states, the rest would apply the old clip's end to the
  // new state.
  if (!IsRunning() || &current != &graph->states[state]) return;

  // A looping clip counts as ended from the end of a lap until an Advance finds the time short of
  // its length again. In between, transitions that wait for the end can open.
  if (hasEnded != (time >= current.length)) {
    hasEnded = !hasEnded;
    areTransitionsShut = false;
  }
  if (!hasEnded) return;
  if (current.next != AnimatorGraph::kNone) {
    SwitchTo(current.next, current.blend);
  } else if (current.loops && current.length > 0) {
    // With a length of 1, a time of 1.2 becomes 0.2; resetting firedUntil lets an event at 0.1
    // fire on the next Advance. The length check avoids a remainder by 0.
    time = std::fmod(time, current.length);
    firedUntil = -1;
  }
}

void Animator::Apply() {
  if (partsFoundAt != Tracked::Departures()) FindParts();
  // Every part is asked for at once, rather than each in turn as its first channel comes to be written.
  for (const Part& part : parts) {
    if (part.object) part.object->PrefetchPosing();
  }

  const AnimatorGraph::State& current = graph->states[state];
  // Everything returns to rest before the tracks are read, so a property animated by the last
  // state does not stay behind in one that leaves it alone.
  for (ChannelState& channel : channels) channel.value = channel.rest;
  for (const AnimatorGraph::Track& track : current.tracks) {
    ChannelState& channel = channels[track.channel];
    if (channel.part != AnimatorGraph::kNone) channel.value = track.curve.At(time);
  }

  // The share of the old pose, falling from 1 to 0. A switch without a blend has blendLeft at 0
  // and so avoids the division.
  const float earlierShare = blendLeft > 0 ? ApplyEase(Ease::Smooth, blendLeft / blendLength) : 0;
  // Set while the final pose is being written, so that later frames can skip it. A clip that ends
  // out of view stays unsettled and is still applied once it is seen.
  isSettled = blendLeft == 0 && time >= current.length;
  for (size_t i = 0; i < channels.size(); ++i) {
    ChannelState& channel = channels[i];
    if (channel.part == AnimatorGraph::kNone) continue;
    const Property property = graph->channels[i].property;
    if (earlierShare > 0) {
      // A part stays visible for the whole of a blend that hides it, so that it can be seen to go.
      channel.value = property == Property::Visible ? std::max(channel.value, channel.blendStart)
                                                    : glm::mix(channel.value, channel.blendStart, earlierShare);
    }
    if (SceneObject* target = parts[channel.part].object) {
      Write(*target, property, channel.value);
      // Switching a part runs its components, which might free something.
      if (property == Property::Visible && partsFoundAt != Tracked::Departures()) FindParts();
    }
  }
}

void Animator::FindParts() {
  // A part that has been freed becomes null here, and Apply then passes over its channels.
  for (Part& part : parts) part.object = part.handle.Get();
  partsFoundAt = Tracked::Departures();
}

bool Animator::IsOutOfView() {
  if (cullRadius <= 0) return false;
  const Camera* camera = Camera::FindMain();
  if (!camera) return false;
  const Rect view = camera->Visible().Grown(cullRadius);
  // While the origin is kept, the test costs one comparison with the camera's view instead of a
  // world transform.
  if (isViewOriginKept) return !view.Contains(viewOrigin);
  const Vec2 origin = Object().WorldTransform().origin;
  if (view.Contains(origin)) return false;
  viewOrigin = origin;
  isViewOriginKept = true;
  Object().WatchNextMove(isViewOriginKept);
  return true;
}

void Animator::ForgetViewOrigin() {
  // Unwatches only if a watch was set, and clears the flag in the same step.
  if (std::exchange(isViewOriginKept, false)) Object().UnwatchMove(isViewOriginKept);
}

}  // namespace pallidora
