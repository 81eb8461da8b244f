/*
 * Declares the log levels, the helpers that format their arguments into one line for Log, and a
 * recorder that captures lines.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace pallidora {

// The order matters, since thresholds are compared by value. Off lies above Error, so as a
// threshold it holds back the other three.
enum class LogLevel { Info, Warning, Error, Off };

void Log(LogLevel level, std::string_view line);
void SetConsoleLogLevel(LogLevel lowest);

// The text is formatted before Log looks at a threshold, so a line that nobody takes still costs
// its formatting.
template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Collects the lines of a level and above for as long as it lives.
class LogRecorder {
 public:
  explicit LogRecorder(LogLevel lowest = LogLevel::Info);
  ~LogRecorder();
  // The log holds the recorder's address from constructor to destructor; a copy would not be in
  // its list.
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  bool Contains(std::string_view fragment) const;

  const LogLevel lowest;
  std::vector<std::string> lines;
};

}  // namespace pallidora
