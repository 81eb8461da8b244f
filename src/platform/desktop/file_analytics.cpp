/*
 * Writes each event as one line of JSON to a file that is opened anew for every event. The size is
 * checked before the line is added, so the file is moved away before it would outgrow its limit.
 */
#include "platform/desktop/file_analytics.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>
#include <fstream>
#include <utility>

#include "engine/base/log.h"

namespace pallidora {
namespace {

std::string ToJson(std::int64_t number) { return std::to_string(number); }

std::string ToJson(const std::string& text) {
  std::string json = "\"";
  for (const char byte : text) {
    if (byte == '"' || byte == '\\') json += '\\';
    if (static_cast<unsigned char>(byte) < ' ') {
      json += fmt::format("\\u{:04x}", static_cast<int>(byte));
    } else {
      json += byte;
    }
  }
  return json + '"';
}

std::string ToJsonLine(const AnalyticsEvent& event) {
  std::vector<std::string> members;
  for (const auto& [name, value] : event.parameters) {
    members.push_back(ToJson(name) + ':' + std::visit([](const auto& held) { return ToJson(held); }, value));
  }
  return fmt::format(R"({{"time":"{:%FT%TZ}","event":{},"parameters":{{{}}}}})"
                     "\n",
                     fmt::gmtime(std::time(nullptr)), ToJson(event.name), fmt::join(members, ","));
}

}  // namespace

FileAnalytics::FileAnalytics(std::filesystem::path file, std::uintmax_t maxBytes)
    : file(std::move(file)), maxBytes(maxBytes) {}

void FileAnalytics::Log(const AnalyticsEvent& event) {
  const std::string line = ToJsonLine(event);
  std::error_code error;
  // A missing file sets the error and skips the move. With the default limit of 262144, 262100
  // bytes and a line of 100 start a new file; a line of 44 still fits.
  if (const auto size = std::filesystem::file_size(file, error); !error && size + line.size() > maxBytes) {
    std::filesystem::rename(file, file.string() + ".old", error);
    // The event is dropped here, as appending it would take the full file past its limit.
    if (error) return LogWarning("Cannot start a new {}: {}", file.string(), error.message());
  }
  std::ofstream out(file, std::ios::app);
  if (!(out << line << std::flush)) LogWarning("Cannot write {}", file.string());
}

}  // namespace pallidora
