#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace pallidora::bake {

// A fault in a source file, worded as "file:line: message".
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::filesystem::path& file, long line, const std::string& message);
};

// The whole content of a file; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

// A parsed XML file that can tell on which line something is wrong.
class XmlSource {
 public:
  // Throws SourceError.
  explicit XmlSource(std::filesystem::path file);

  const std::filesystem::path& File() const { return file; }
  pugi::xml_node Root() const { return document.document_element(); }

  [[noreturn]] void Fail(pugi::xml_node node, const std::string& message) const;
  // The attribute as exactly as many numbers as `fallback` has, or `fallback` itself when it is absent.
  std::vector<double> Numbers(pugi::xml_node node, const char* attribute, std::vector<double> fallback) const;
  double Number(pugi::xml_node node, const char* attribute, double fallback) const;

 private:
  long LineAt(std::ptrdiff_t offset) const;

  std::filesystem::path file;
  std::string text;
  pugi::xml_document document;
};

// The markup of a node and all that it holds.
std::string ToMarkup(pugi::xml_node node);

}  // namespace pallidora::bake
