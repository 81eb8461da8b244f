#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/templates/attribute_values.h"
#include "engine/templates/template_node.h"

namespace pallidora {

// Reads an element's attributes as values and remembers which were read, so that a misspelt one is an error.
class AttributeReader {
 public:
  explicit AttributeReader(const TemplateNode& node) : node(&node), used(node.attributes.size()) {}

  const TemplateNode& Node() const { return *node; }

  // Leaves the field as it is, and answers false, when the attribute is absent.
  template <typename T>
  bool Value(std::string_view name, T& field) {
    const std::string* text = Use(name);
    if (text && !ParseValue(*text, field)) FailOnValue(name, *text);
    return text;
  }

  template <typename T>
  void Required(std::string_view name, T& field) {
    node->Require(name);
    Value(name, field);
  }

  template <typename T>
  bool Choice(std::string_view name, T& field, std::initializer_list<std::pair<std::string_view, T>> options) {
    const std::string* text = Use(name);
    if (!text) return false;
    for (const auto& [word, value] : options) {
      if (word != *text) continue;
      field = value;
      return true;
    }
    FailOnValue(name, *text);
  }

  void RejectUnread() const;

 protected:
  const std::string* Use(std::string_view name);

 private:
  [[noreturn]] void FailOnValue(std::string_view name, std::string_view text) const;

  const TemplateNode* node;
  std::vector<bool> used;
};

}  // namespace pallidora
