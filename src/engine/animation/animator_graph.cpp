/*
 * Turns an animator's element tree into an AnimatorGraph in which names have become indices, and
 * keeps the result per element. `Of` hands the node to GraphReader on first use; that collects the
 * state names, then reads states and transitions in the order of the file. Tracks, events,
 * triggers and conditions add what they name to lists of the graph, so that states and transitions
 * share targets, channels, actions and parameters. What cannot be understood is reported through
 * `Fail` on a node of the file.
 */
#include "engine/animation/animator_graph.h"

#include <map>

#include "engine/scene/scene.h"
#include "engine/templates/attribute_reader.h"

namespace pallidora {
namespace {

using Graph = AnimatorGraph;

// An equal item gives its existing index; a new one goes to the end, so indices handed out earlier
// stay right. With {"", "arm"} in the list, "arm" gives 1, while "leg" is appended and gives 2.
template <typename T>
int IndexOrAppend(std::vector<T>& list, const T& item) {
  const auto place = std::ranges::find(list, item);
  if (place != list.end()) return place - list.begin();
  list.push_back(item);
  return std::ssize(list) - 1;
}

class GraphReader {
 public:
  explicit GraphReader(const TemplateNode& root) {
    // All state names go in before anything else is read, so that `next`, `to` and `from` can name
    // a state further down. The list does not grow after this, which keeps the State references
    // held by the Read methods valid.
    for (const TemplateNode& node : root.children) {
      if (node.tag == "state") graph.states.push_back({.name = node.Require("name")});
    }
    if (graph.states.empty()) root.Fail("an animator needs a <state>");
    for (const TemplateNode& node : root.children) {
      AttributeReader reader(node);
      if (node.tag == "state") {
        ReadState(reader);
      } else if (node.tag == "transition") {
        ReadTransition(reader);
      } else {
        node.Fail("an animator holds no <{}>", node.tag);
      }
      // Comes after the Read call, which asks for the attributes that the element may have.
      reader.RejectUnread();
    }
  }

  Graph graph;

 private:
  // For names that must exist: what FindState answers with kNone is an error here.
  int StateNamed(const TemplateNode& node, std::string_view name) const {
    const int state = graph.FindState(name);
    if (state == Graph::kNone) node.Fail("there is no state \"{}\"", name);
    return state;
  }

  void ReadState(AttributeReader& reader) {
    const TemplateNode& node = reader.Node();
    std::string name;
    reader.Value("name", name);
    Graph::State& state = graph.states[StateNamed(node, name)];
    reader.Value("loop", state.loops);
    reader.Value("blend", state.blend);
    // Without the attribute `next` stays kNone, and no state follows by itself.
    if (std::string next; reader.Value("next", next)) state.next = StateNamed(node, next);
    std::vector<std::string> behaviours;
    reader.Value("behaviour", behaviours);
    for (const std::string& behaviour : behaviours) {
      // Find gives null for a name that was not registered, hence the check right after.
      state.behaviours.push_back(StateBehaviour::Find(behaviour));
      if (!state.behaviours.back()) node.Fail("there is no behaviour \"{}\"", behaviour);
    }

    for (const TemplateNode& child : node.children) {
      AttributeReader childReader(child);
      if (child.tag == "track") {
        ReadTracks(childReader, state);
      } else if (child.tag == "event") {
        ReadEvent(childReader, state);
      } else {
        child.Fail("a state holds no <{}>", child.tag);
      }
      childReader.RejectUnread();
    }
    // Read last, so that a given length overrides the one that tracks and events have built up.
    // With a last key at 0.5 and an event at 0.8 the state lasts 0.8; a length of 2 makes it 2.
    reader.Value("length", state.length);
  }

  // One element can move several properties of several targets: each property given is parsed
  // once, and each target gets its own track with a copy of that curve. Two targets with "x" and
  // "alpha" make four tracks.
  void ReadTracks(AttributeReader& reader, Graph::State& state) {
    using enum Graph::Property;
    static constexpr std::pair<std::string_view, Graph::Property> kProperties[] = {{"x", X},
                                                                                   {"y", Y},
                                                                                   {"scale", Scale},
                                                                                   {"scale-x", ScaleX},
                                                                                   {"scale-y", ScaleY},
                                                                                   {"rotation", Rotation},
                                                                                   {"alpha", Alpha},
                                                                                   {"visible", Visible}};
    // Stands when no target is given: the animator's own object.
    std::vector<std::string> targets{""};
    reader.Value("target", targets);
    Ease ease = Ease::Smooth;
    reader.Choice("ease", ease,
                  {{"smooth", Ease::Smooth},
                   {"linear", Ease::Linear},
                   {"in", Ease::In},
                   {"out", Ease::Out},
                   {"back", Ease::Back},
                   {"step", Ease::Step}});

    for (const auto& [name, property] : kProperties) {
      // Visibility is on or off, with nothing to ease through, so it steps whatever the element's
      // ease says.
      Curve curve{.ease = property == Visible ? Ease::Step : ease};
      if (!reader.Value(name, curve)) continue;
      // The last key is the latest, as parsing a curve refuses falling times and an empty list.
      state.length = std::max(state.length, curve.keys.back().time);
      for (const std::string& target : targets) {
        // The inner call finds the target, the outer one the channel made of target and property.
        // If "arm" is target 0 and its x is channel 0, another state that moves the arm's x gets
        // channel 0 as well, so both drive the same value.
        state.tracks.push_back(
            {IndexOrAppend(graph.channels, {IndexOrAppend(graph.targets, target), property}), curve});
      }
    }
  }

  void ReadEvent(AttributeReader& reader, Graph::State& state) {
    float time = 0;
    std::string action;
    reader.Required("at", time);
    reader.Required("action", action);
    state.events.push_back({time, IndexOrAppend(graph.actions, action)});
    // An event after the last key stretches the clip, so that its time still lies within it.
    state.length = std::max(state.length, time);
  }

  void ReadTransition(AttributeReader& reader) {
    const TemplateNode& node = reader.Node();
    std::string to;
    reader.Required("to", to);
    // The reference holds to the end of the method because nothing below adds another transition.
    Graph::Transition& transition = graph.transitions.emplace_back(Graph::Transition{.to = StateNamed(node, to)});
    reader.Value("blend", transition.blend);
    reader.Value("at-end", transition.waitsForEnd);
    // A trigger is an ordinary parameter, set to 1 when fired, and shares its index with
    // conditions on the same name.
    if (std::string name; reader.Value("trigger", name)) transition.trigger = IndexOrAppend(graph.parameters, name);

    std::vector<std::string> from, conditions;
    reader.Value("from", from);
    reader.Value("when", conditions);
    for (const std::string& name : from) transition.from.push_back(StateNamed(node, name));
    for (const std::string& text : conditions) transition.conditions.push_back(ReadCondition(node, text));
  }

  // "Open", "!Open", "State=1", "Speed>0.5" or "Speed<0.5".
  Graph::Condition ReadCondition(const TemplateNode& node, const std::string& text) {
    // "!Open" is stored as Open equal to 0, so negation needs no comparison of its own.
    if (text.starts_with('!')) return {IndexOrAppend(graph.parameters, text.substr(1)), '=', 0};
    const size_t sign = text.find_first_of("=<>");
    // Starts as "differs from 0", which is what a bare name means. Without a sign, `sign` is npos
    // and the whole text is the name.
    Graph::Condition condition{IndexOrAppend(graph.parameters, text.substr(0, sign)), '!', 0};
    if (sign == text.npos) return condition;
    // "Speed>0.5" has its sign at 5: the name is "Speed", the comparison '>' and the value 0.5.
    condition.comparison = text[sign];
    if (!ParseValue(text.substr(sign + 1), condition.value)) node.Fail("\"{}\" is no condition", text);
    return condition;
  }
};

}  // namespace

const AnimatorGraph& AnimatorGraph::Of(const TemplateNode& node) {
  // The key is the element's address, so two elements with the same content get a graph each. A
  // map does not move its entries, so references handed out earlier survive later insertions.
  auto& graphs = Scene::Current().State<std::map<const TemplateNode*, AnimatorGraph>>();
  auto place = graphs.find(&node);
  if (place == graphs.end()) place = graphs.emplace(&node, GraphReader(node).graph).first;
  return place->second;
}

// A linear search by exact name, in which the first match wins.
int AnimatorGraph::FindState(std::string_view name) const {
  const auto place = std::ranges::find(states, name, &State::name);
  return place == states.end() ? kNone : place - states.begin();
}

}  // namespace pallidora
