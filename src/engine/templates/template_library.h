#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/per_run.h"
#include "engine/templates/template_node.h"

namespace pallidora {

// Reads templates by resource path and expands them once: parameters, <use>, <slot>, "repeat", "if" and styles.
// docs/templates.md describes the language.
class TemplateLibrary : public PerRun<TemplateLibrary> {
 public:
  // `folder` holds the templates and Theme.xml, which names the colours and styles.
  explicit TemplateLibrary(std::filesystem::path folder);

  bool Exists(std::string_view path) const;
  // The node lasts as long as the library. Throws a DataError when the template is missing or malformed.
  const TemplateNode& Get(std::string_view path, const Attributes& arguments = {});
  std::optional<Color> FindColor(std::string_view name) const;

 private:
  struct Scope;

  std::filesystem::path FileOf(std::string_view path) const;
  TemplateNode Expand(std::string_view path, const Attributes& arguments, std::vector<TemplateNode> content, int depth);
  void ExpandInto(std::vector<TemplateNode>& output, const TemplateNode& source, Scope& scope);
  std::optional<TemplateNode> ExpandOne(const TemplateNode& source, Scope& scope);
  void ApplyStyles(TemplateNode& node) const;

  template <typename Value>
  using ByName = std::map<std::string, Value, std::less<>>;

  std::filesystem::path folder;
  ByName<Color> colors;
  ByName<Attributes> styles;
  ByName<TemplateNode> sources;
  ByName<TemplateNode> expanded;
};

}  // namespace pallidora
