/*
 * Passes a line first to the living recorders, each with its own threshold, and then to stderr if
 * it reaches the console's level. So a recorder can catch lines that the console is set to hide.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>

namespace pallidora {
namespace {

LogLevel consoleLevel = LogLevel::Info;
std::vector<LogRecorder*> recorders;

// Built when the first line gets through to the console, not at program start.
spdlog::logger& Console() {
  static spdlog::logger console("pallidora", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  return console;
}

}  // namespace

void Log(LogLevel level, std::string_view line) {
  for (LogRecorder* recorder : recorders) {
    if (level >= recorder->lowest) recorder->lines.emplace_back(line);
  }
  if (level < consoleLevel) return;
  // Indexed by the value of LogLevel, so the order must follow that enum: Warning is 1 and picks
  // warn.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  Console().log(kLevels[static_cast<int>(level)], line);
}

void SetConsoleLogLevel(LogLevel lowest) { consoleLevel = lowest; }

LogRecorder::LogRecorder(LogLevel lowest) : lowest(lowest) { recorders.push_back(this); }

LogRecorder::~LogRecorder() { std::erase(recorders, this); }

bool LogRecorder::Contains(std::string_view fragment) const {
  return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(fragment) != line.npos; });
}

}  // namespace pallidora
