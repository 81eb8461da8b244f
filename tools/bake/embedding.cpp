/*
 * Inlines the drawings that an SVG's image elements link to, deepest first: each linked file is
 * parsed, has its own links inlined, and is then copied into the embedder in place of the element.
 * Each copy gets its ids prefixed, so one drawing embedded twice does not mix up its references.
 */
#include "bake/embedding.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

namespace pallidora::bake {
namespace {

// What an <image> hands to the drawing's viewport; its other attributes go to a group around that.
const std::set<std::string_view> kViewportAttributes = {"x", "y", "width", "height", "preserveAspectRatio"};

bool IsLink(std::string_view attribute) { return attribute == "href" || attribute == "xlink:href"; }

void PrefixIds(pugi::xml_node node, const std::string& prefix) {
  constexpr std::string_view kUrl = "url(#";
  for (pugi::xml_attribute attribute : node.attributes()) {
    const std::string_view name = attribute.name();
    std::string value = attribute.value();
    if (name == "id") value.insert(0, prefix);
    if (IsLink(name) && value.starts_with('#')) value.insert(1, prefix);
    // One value can hold several references, as a style with a fill and a filter does. With the
    // prefix embed0-, url(#a) becomes url(#embed0-a).
    for (auto at = value.find(kUrl); at != std::string::npos; at = value.find(kUrl, at + 1)) {
      value.insert(at + kUrl.size(), prefix);
    }
    attribute.set_value(value.c_str());
  }
  for (pugi::xml_node child : node.children()) PrefixIds(child, prefix);
}

void Replace(pugi::xml_node image, pugi::xml_node drawing, const std::string& prefix) {
  pugi::xml_node group = image.parent().insert_child_before("g", image);
  const pugi::xml_node viewport = AppendDrawing(group, drawing, prefix);
  for (const pugi::xml_attribute attribute : image.attributes()) {
    if (IsLink(attribute.name())) continue;
    // Set after the copy is made, so that the image's position and size override those on the
    // embedded root.
    SetAttribute(kViewportAttributes.contains(attribute.name()) ? viewport : group, attribute.name(),
                 attribute.value());
  }
  image.parent().remove_child(image);
}

// The chain of embedders is passed by value, so a file may be embedded twice side by side; only
// one that leads back to itself fails.
void Inline(XmlSource& source, std::vector<std::filesystem::path> embedders) {
  embedders.push_back(source.File().lexically_normal());
  int count = 0;
  for (const pugi::xpath_node& found : source.Root().select_nodes(".//image")) {
    const pugi::xml_node image = found.node();
    const std::string link = image.attribute("href").as_string(image.attribute("xlink:href").value());
    const std::filesystem::path file = (source.File().parent_path() / link).lexically_normal();
    if (file.extension() != ".svg" || !std::filesystem::exists(file)) {
      source.Fail(image, fmt::format("there is no drawing \"{}\" to embed", link));
    }
    if (std::ranges::count(embedders, file) > 0) source.Fail(image, fmt::format("\"{}\" embeds itself", link));

    XmlSource embedded(file);
    // Comes before the copy, because links in the embedded file are relative to its own folder.
    // Prefixes stack: an id a two levels down can end as embed1-embed0-a.
    Inline(embedded, embedders);
    Replace(image, embedded.Root(), fmt::format("embed{}-", count++));
  }
}

}  // namespace

void InlineEmbeddedDrawings(XmlSource& source) { Inline(source, {}); }

pugi::xml_node AppendDrawing(pugi::xml_node parent, pugi::xml_node svg, const std::string& prefix) {
  const pugi::xml_node copy = parent.append_copy(svg);
  PrefixIds(copy, prefix);
  return copy;
}

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  node.remove_attribute(name);
  node.append_attribute(name).set_value(value.c_str());
}

}  // namespace pallidora::bake
