/*
 * Adds a setting to GLIBC_TUNABLES and replaces the process with a fresh start of the same
 * program. The restarted program finds the setting there and goes on, which is what keeps it from
 * restarting forever.
 */
#include "platform/desktop/large_pages.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace pallidora {
namespace {

constexpr std::string_view kSetting = "glibc.malloc.hugetlb";
constexpr std::string_view kAdded = "glibc.malloc.hugetlb=1";

}  // namespace

std::optional<std::string> TunablesForLargePages(const char* current) {
  const std::string_view now = current ? current : "";
  if (now.find(kSetting) != std::string_view::npos) return std::nullopt;
  std::string tunables(now);
  // Tunables are separated by colons, so "a=1" becomes "a=1:glibc.malloc.hugetlb=1".
  if (!tunables.empty()) tunables += ':';
  return tunables.append(kAdded);
}

std::optional<std::string> TunablesBeforeLargePages(const char* current) {
  const std::string_view now = current ? current : "";
  if (now == kAdded) return std::nullopt;
  // The setting is cut off only as a whole entry after a colon. The size check comes first so that
  // the index cannot wrap around. Text that does not end this way is returned as it is.
  if (now.ends_with(kAdded) && now.size() > kAdded.size() && now[now.size() - kAdded.size() - 1] == ':') {
    return std::string(now.substr(0, now.size() - kAdded.size() - 1));
  }
  if (!current) return std::nullopt;
  return std::string(now);
}

void RestartWithLargePages(char** argv) {
#ifdef __GLIBC__
  const std::optional<std::string> tunables = TunablesForLargePages(std::getenv("GLIBC_TUNABLES"));
  if (!tunables) return;
  // By its own name, which the process then keeps.
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return;
  // execv hands on the current environment, so this has to come first. Should execv fail, the
  // changed variable stays set.
  setenv("GLIBC_TUNABLES", tunables->c_str(), 1);
  execv(program.c_str(), argv);  // Returns only when the program cannot be started again.
#else
  (void)argv;
#endif
}

}  // namespace pallidora
