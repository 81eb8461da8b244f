/*
 * Connects the names in a template to parts, prototypes and actions. While components are bound,
 * the actions they offer are stored in an OfferedActions component on their object, and the calls
 * are merely queued. Finish then looks up each call, from the binder's object upwards, so offers
 * and calls may come in either order as long as both precede it.
 */
#include "engine/templates/template_binder.h"

#include <map>

namespace pallidora {
namespace {

// The actions that an object's components offer. It stays on the object, for the list entries made later.
struct OfferedActions : Component {
  std::map<std::string, TemplateBinder::ActionMaker, std::less<>> makers;
};

const TemplateNode* FindPrototype(const TemplateNode& node, std::string_view name) {
  for (const TemplateNode& child : node.children) {
    if (child.tag == "prototype" && child.Require("name") == name) return &child;
    if (const TemplateNode* nested = FindPrototype(child, name)) return nested;
  }
  return nullptr;
}

TemplateBinder::Call FindAction(const SceneObject& from, std::string_view call) {
  // "Buy(3)" splits into the name "Buy" and the argument "3"; "Close" and "Close()" both end up
  // with an empty argument.
  const std::string_view name = call.substr(0, call.find('('));
  std::string_view argument = call.substr(name.size());
  if (argument.ends_with(')')) argument = argument.substr(1, argument.size() - 2);

  for (const SceneObject* object = &from; object; object = object->Parent()) {
    const OfferedActions* offered = object->TryGet<OfferedActions>();
    if (!offered) continue;
    // The nearest offer of the name decides: if its maker refuses the argument, the search does
    // not go on to objects farther up.
    if (const auto maker = offered->makers.find(name); maker != offered->makers.end()) return maker->second(argument);
  }
  return {};
}

}  // namespace

void TemplateBinder::operator()(std::string_view name, Template& part) {
  if (Value(name, part)) return;
  const TemplateNode* prototype = FindPrototype(Node(), name);
  if (!prototype) Node().Fail("there is neither an attribute nor a <prototype> named \"{}\"", name);
  if (prototype->children.size() != 1) prototype->Fail("a <prototype> holds exactly one element");
  // The Template only points at the node, so the node tree must outlive it.
  part = Template(prototype->children.front());
}

void TemplateBinder::Action(std::string name, std::function<void()> function) {
  Offer(std::move(name), [call = pallidora::Action{component, std::move(function)}](std::string_view argument) {
    // An action without a parameter refuses a call that passes one, which Finish then reports as
    // not offered.
    return argument.empty() ? Call{call} : Call{};
  });
}

void TemplateBinder::Event(std::string_view attribute, Signal<>& signal) {
  if (const std::string* call = Use(attribute)) {
    // The signal is held by reference until Finish, so it must not move before then.
    Resolve(*call, [&signal](pallidora::Action action) { signal.Connect(std::move(action)); });
  }
}

void TemplateBinder::Resolve(std::string call, std::function<void(pallidora::Action)> receive) {
  unresolved.emplace_back(std::move(call), std::move(receive));
}

void TemplateBinder::BindTo(Component& target) {
  // Set before Bind, because actions offered there capture it as their target. One binder may
  // serve several components in turn.
  component = &target;
  target.Bind(*this);
}

void TemplateBinder::Finish() {
  // Must wait until all components sharing this binder are bound, or attributes still to be read
  // would be rejected.
  RejectUnread();
  for (auto& [call, receive] : unresolved) {
    Call action = FindAction(object, call);
    if (!action) Node().Fail("nothing offers the action \"{}\"", call);
    receive(std::move(*action));
  }
}

SceneObject& TemplateBinder::Part(std::string_view name) const {
  SceneObject* part = object.Find(name);
  if (!part) Node().Fail("there is no part named \"{}\"", name);
  return *part;
}

void TemplateBinder::Offer(std::string name, ActionMaker maker) {
  if (!object.TryGet<OfferedActions>()) object.Attach(std::make_unique<OfferedActions>());
  // All components of the object share this table, so a later offer of the same name replaces the
  // earlier one.
  object.Get<OfferedActions>().makers[std::move(name)] = std::move(maker);
}

}  // namespace pallidora
