/*
 * Looks attributes up by name and marks each one found in `used`, which runs parallel to the
 * node's attribute list, so that RejectUnread can fail on the first that nobody asked for.
 */
#include "engine/templates/attribute_reader.h"

namespace pallidora {

const std::string* AttributeReader::Use(std::string_view name) {
  for (size_t i = 0; i < used.size(); ++i) {
    if (node->attributes[i].first != name) continue;
    used[i] = true;
    return &node->attributes[i].second;
  }
  return nullptr;
}

void AttributeReader::RejectUnread() const {
  for (size_t i = 0; i < used.size(); ++i) {
    if (!used[i]) node->Fail("<{}> knows no \"{}\"", node->tag, node->attributes[i].first);
  }
}

void AttributeReader::FailOnValue(std::string_view name, std::string_view text) const {
  node->Fail("{}=\"{}\" is malformed or names nothing", name, text);
}

}  // namespace pallidora
