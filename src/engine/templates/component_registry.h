#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"

namespace pallidora {

// The ways a template asks for a component.
enum class Markup {
  Named,       // controller="Name", or <component type="Name"/>
  Element,     // <tag> makes an object with the component
  Attachment,  // <tag> adds the component to the enclosing object
  Attribute,   // any object with this attribute gets the component
};

using ComponentFactory = std::unique_ptr<Component> (*)();

ComponentFactory FindComponentFactory(Markup markup, std::string_view name);
bool RegisterComponentFactory(Markup markup, std::string_view name, ComponentFactory factory);

template <typename T>
bool RegisterComponent(Markup markup, std::string_view name) {
  return RegisterComponentFactory(markup, name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
}

}  // namespace pallidora

// Beside a component's definition: lets templates name it.
#define PALLIDORA_COMPONENT(Type) PALLIDORA_MARKUP(Named, #Type, Type)
#define PALLIDORA_MARKUP(Kind, name, Type) \
  [[maybe_unused]] static const bool kRegistered##Kind##Type = RegisterComponent<Type>(Markup::Kind, name)
