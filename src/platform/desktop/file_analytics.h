#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/analytics.h"

namespace pallidora {

// Appends each event to a local file as a line of JSON; nothing leaves the machine. A full file becomes "<name>.old",
// in place of the one before.
class FileAnalytics : public Analytics {
 public:
  static constexpr std::uintmax_t kDefaultMaxBytes = 256 * 1024;

  explicit FileAnalytics(std::filesystem::path file, std::uintmax_t maxBytes = kDefaultMaxBytes);

  void Log(const AnalyticsEvent& event) override;

 private:
  std::filesystem::path file;
  std::uintmax_t maxBytes;
};

}  // namespace pallidora
