#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/state_behaviour.h"
#include "engine/templates/template_node.h"

namespace pallidora {

// An animator's file, read once and shared by all who play it: states with their clips, and the ways between them.
struct AnimatorGraph {
  static constexpr int kNone = -1;

  enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha, Visible };

  // One property of one target that some state moves.
  struct Channel {
    int target;
    Property property;
    bool operator==(const Channel&) const = default;
  };
  struct Track {
    int channel;
    Curve curve;
  };
  struct Event {
    float time;
    int action;
  };
  struct State {
    std::string name;
    float length = 0;
    bool loops = false;
    int next = kNone;  // follows when the clip ends
    float blend = 0;   // seconds to fade into `next`
    std::vector<Track> tracks;
    std::vector<Event> events;
    std::vector<const StateBehaviour*> behaviours;
  };
  struct Condition {
    int parameter;
    char comparison;  // '=', '!', '<' or '>'
    float value;
  };
  struct Transition {
    std::vector<int> from;  // empty for any state
    int to;
    int trigger = kNone;
    std::vector<Condition> conditions;
    bool waitsForEnd = false;
    float blend = 0;
  };

  // The graph of that <animator> element, for the rest of the run.
  static const AnimatorGraph& Of(const TemplateNode& node);

  int FindState(std::string_view name) const;

  std::vector<State> states;  // the first is entered on enabling
  std::vector<Transition> transitions;
  std::vector<Channel> channels;
  std::vector<std::string> targets;  // "" is the animator's own object
  std::vector<std::string> parameters;
  std::vector<std::string> actions;
};

}  // namespace pallidora
