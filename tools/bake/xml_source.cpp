/*
 * Loads XML and keeps its text beside the parsed tree, so that a byte offset from pugixml can be
 * turned into a line number for SourceError.
 */
#include "bake/xml_source.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace pallidora::bake {

SourceError::SourceError(const std::filesystem::path& file, long line, const std::string& message)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, message)) {}

std::string ReadFile(const std::filesystem::path& file) {
  std::ostringstream content;
  content << std::ifstream(file, std::ios::binary).rdbuf();
  return content.str();
}

// `text` is read through the member `file`, as `path` has been moved from, so `file` must stay
// declared first. An unreadable file gives empty text, which fails to parse.
XmlSource::XmlSource(std::filesystem::path path) : file(std::move(path)), text(ReadFile(file)) {
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) throw SourceError(file, LineAt(result.offset), result.description());
}

void XmlSource::Fail(pugi::xml_node node, const std::string& message) const {
  throw SourceError(file, LineAt(node.offset_debug()), message);
}

std::vector<double> XmlSource::Numbers(pugi::xml_node node, const char* attribute, std::vector<double> fallback) const {
  if (!node.attribute(attribute)) return fallback;
  std::string value = node.attribute(attribute).value();
  std::ranges::replace(value, ',', ' ');
  std::istringstream stream(value);
  std::vector<double> numbers(std::istream_iterator<double>(stream), {});
  // Reading must stop at the end of the text: "12px" yields 12 but stops at the p, and so fails.
  // "0,0 64,32" passes as four numbers.
  if (!stream.eof() || numbers.size() != fallback.size()) {
    Fail(node, fmt::format("{} must be {} number(s), not \"{}\"", attribute, fallback.size(), value));
  }
  return numbers;
}

double XmlSource::Number(pugi::xml_node node, const char* attribute, double fallback) const {
  return Numbers(node, attribute, {fallback}).front();
}

long XmlSource::LineAt(std::ptrdiff_t offset) const {
  return 1 + std::count(text.begin(), text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text)), '\n');
}

std::string ToMarkup(pugi::xml_node node) {
  std::ostringstream markup;
  // The default parse drops comments and whitespace-only text, and raw format adds none, so
  // re-indenting a source leaves keys hashed from this unchanged.
  node.print(markup, "", pugi::format_raw);
  return markup.str();
}

}  // namespace pallidora::bake
