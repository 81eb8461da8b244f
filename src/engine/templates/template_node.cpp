/*
 * Reads an XML file into a tree of TemplateNode values and offers lookups on their attributes.
 * Load parses the whole text, then Convert walks the elements recursively while a Locator stamps
 * each with its line. Malformed input ends in a DataError that names the place.
 */
#include "engine/templates/template_node.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/base/files.h"

namespace pallidora {
namespace {

// Turns offsets into "file:line"; it is asked in document order, so it reads the text only once.
class Locator {
 public:
  Locator(std::string file, std::string_view text) : file(std::move(file)), text(text) {}

  std::string At(size_t offset) {
    // Counting resumes where the last call stopped, so offsets must not decrease: an earlier
    // offset would be given the later line.
    for (; scanned < std::min(offset, text.size()); ++scanned) line += text[scanned] == '\n';
    return fmt::format("{}:{}", file, line);
  }

 private:
  std::string file;
  std::string_view text;
  size_t scanned = 0;
  int line = 1;
};

TemplateNode Convert(pugi::xml_node element, Locator& locator) {
  TemplateNode node{.tag = element.name(), .location = locator.At(element.offset_debug())};
  for (pugi::xml_attribute attribute : element.attributes()) {
    // The parser accepts a repeated attribute, but FindAttribute would only ever see the first.
    if (node.Find(attribute.name())) node.Fail("\"{}\" is given twice", attribute.name());
    node.attributes.emplace_back(attribute.name(), attribute.value());
  }
  for (pugi::xml_node child : element.children()) {
    // With pugixml's default options, comments and whitespace between elements never become nodes,
    // so what is caught here is real text or CDATA.
    if (child.type() != pugi::node_element) node.Fail("<{}> holds stray text", node.tag);
    node.children.push_back(Convert(child, locator));
  }
  return node;
}

}  // namespace

const std::string* FindAttribute(const Attributes& attributes, std::string_view name) {
  for (const auto& [key, value] : attributes) {
    if (key == name) return &value;
  }
  return nullptr;
}

TemplateNode TemplateNode::Load(const std::filesystem::path& file) {
  const std::string text = ReadAsset(file);
  Locator locator(file.string(), text);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) throw DataError("{}: {}", locator.At(result.offset), result.description());
  return Convert(document.document_element(), locator);
}

const std::string& TemplateNode::Require(std::string_view name) const {
  const std::string* value = Find(name);
  if (!value) Fail("<{}> needs \"{}\"", tag, name);
  return *value;
}

void TemplateNode::Set(std::string_view name, std::string value) {
  // Removing first keeps the name unique and moves a replaced attribute to the end. Pointers from
  // Find do not survive this.
  Take(name);
  attributes.emplace_back(name, std::move(value));
}

std::string TemplateNode::Take(std::string_view name) {
  const auto place = std::ranges::find(attributes, name, &Attributes::value_type::first);
  if (place == attributes.end()) return {};
  std::string value = std::move(place->second);
  attributes.erase(place);
  return value;
}

}  // namespace pallidora
