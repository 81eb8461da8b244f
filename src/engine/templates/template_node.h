#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/data_error.h"

namespace pallidora {

// Names and values, in the order written.
using Attributes = std::vector<std::pair<std::string, std::string>>;

const std::string* FindAttribute(const Attributes& attributes, std::string_view name);

// One XML element of a template, an animator or the theme.
struct TemplateNode {
  // Throws a DataError with the file and line when the file is missing or malformed.
  static TemplateNode Load(const std::filesystem::path& file);

  const std::string* Find(std::string_view name) const { return FindAttribute(attributes, name); }
  const std::string& Require(std::string_view name) const;
  void Set(std::string_view name, std::string value);
  // Removes the attribute and gives its value; "" when there is none.
  std::string Take(std::string_view name);

  template <typename... Args>
  [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
    throw DataError("{}: {}", location, fmt::format(format, std::forward<Args>(args)...));
  }

  std::string tag;
  Attributes attributes;
  std::vector<TemplateNode> children;
  std::string location;  // file:line
};

}  // namespace pallidora
