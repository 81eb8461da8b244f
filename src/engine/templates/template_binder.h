#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/type_name.h"
#include "engine/templates/attribute_reader.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template.h"

namespace pallidora {

// What a component is given in Bind: the attributes of its element (see AttributeReader), the named parts below its
// object, and the actions that the template's buttons and animation events may call. Whatever does not match fails
// at once, with the template's file and line.
class TemplateBinder : public AttributeReader {
 public:
  TemplateBinder(const TemplateNode& node, SceneObject& object) : AttributeReader(node), object(object) {}

  // The nearest part of that name ("a/b" for b within a), as a SceneObject or as one of its components.
  template <typename T>
  void operator()(std::string_view name, Handle<T>& part) {
    part = As<T>(Part(name));
  }
  // The children of the part of that name.
  template <typename T>
  void operator()(std::string_view name, std::vector<Handle<T>>& parts) {
    for (SceneObject* child : Part(name).Children()) parts.emplace_back(As<T>(*child));
  }
  // The template that the attribute of that name points to, or else the <prototype> of that name.
  void operator()(std::string_view name, Template& part);

  // For a part that a template may leave out.
  template <typename T>
  void Optional(std::string_view name, Handle<T>& part) {
    if (SceneObject* found = object.Find(name)) part = As<T>(*found);
  }
  // Every part of that name, however deep, in document order.
  template <typename T>
  void All(std::string_view name, std::vector<Handle<T>>& parts) {
    Part(name);
    for (SceneObject* descendant : object.Descendants()) {
      if (descendant->Name() == name) parts.emplace_back(As<T>(*descendant));
    }
  }

  // Offers a member function to everything at and below this object: on-click="Name", or "Name(3)" with an argument.
  template <typename T, typename Result>
  void Action(std::string name, Result (T::*method)()) {
    Action(std::move(name), [self = static_cast<T*>(component), method] { (self->*method)(); });
  }
  template <typename T, typename Result, typename Parameter>
  void Action(std::string name, Result (T::*method)(Parameter)) {
    Offer(std::move(name), [self = static_cast<T*>(component), method](std::string_view argument) -> Call {
      std::remove_cvref_t<Parameter> value{};
      if (!ParseValue(argument, value)) return {};
      return pallidora::Action{self, [self, method, value] { (self->*method)(value); }};
    });
  }
  void Action(std::string name, std::function<void()> function);

  // Connects the signal to the action that the attribute names, if the element has that attribute.
  void Event(std::string_view attribute, Signal<>& signal);
  // Hands over the action that `call` names, as soon as the whole template is bound.
  void Resolve(std::string call, std::function<void(pallidora::Action)> receive);

  // For the assembly of a template.
  void BindTo(Component& target);
  void Finish();

  using Call = std::optional<pallidora::Action>;
  using ActionMaker = std::function<Call(std::string_view argument)>;

 private:
  SceneObject& Part(std::string_view name) const;
  void Offer(std::string name, ActionMaker maker);

  template <typename T>
  T& As(SceneObject& part) const {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return part;
    } else {
      T* match = part.TryGet<T>();
      if (!match) Node().Fail("\"{}\" is no {}", part.Name(), TypeName(typeid(T)));
      return *match;
    }
  }

  SceneObject& object;
  Component* component = nullptr;
  std::vector<std::pair<std::string, std::function<void(pallidora::Action)>>> unresolved;
};

}  // namespace pallidora
