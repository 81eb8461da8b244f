/*
 * Maps a markup kind and a name to the function that makes the component.
 */
#include "engine/templates/component_registry.h"

#include <map>

namespace pallidora {
namespace {

auto& Factories() {
  // Built on first use, because registrations run during static initialisation, in no fixed order
  // across source files. The keys do not own their names.
  static std::map<std::pair<Markup, std::string_view>, ComponentFactory> factories;
  return factories;
}

}  // namespace

ComponentFactory FindComponentFactory(Markup markup, std::string_view name) {
  const auto place = Factories().find({markup, name});
  return place == Factories().end() ? nullptr : place->second;
}

bool RegisterComponentFactory(Markup markup, std::string_view name, ComponentFactory factory) {
  return Factories().emplace(std::pair{markup, name}, factory).second;
}

}  // namespace pallidora
