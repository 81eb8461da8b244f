/*
 * Reports the language and operating system of the computer. SystemLanguage walks the user's
 * locales and lets LanguageOfLocale translate each one until a supported language turns up.
 */
#include "platform/desktop/desktop_device.h"

#include <fmt/format.h>
#include <glib.h>
#include <sys/utsname.h>

namespace pallidora {

DeviceLanguage LanguageOfLocale(std::string_view locale) {
  using enum DeviceLanguage;
  // The first match counts, so regions come before their language.
  constexpr std::pair<std::string_view, DeviceLanguage> kLocales[] = {
      {"zh_TW", ChineseTraditional},
      {"zh_HK", ChineseTraditional},
      {"zh_MO", ChineseTraditional},
      {"zh_Hant", ChineseTraditional},
      {"zh", ChineseSimplified},
      {"en", English},
      {"ja", Japanese},
      {"ko", Korean},
      {"de", German},
      {"fr", French},
      {"ru", Russian},
      {"es", Spanish},
  };
  for (const auto& [code, language] : kLocales) {
    // The code must end where the language part ends: "de_AT" matches "de", but "den" does not.
    // The equality test comes first, so the character after the code is read only if there is one.
    if (locale.starts_with(code) && (locale == code || !g_ascii_isalpha(locale[code.size()]))) return language;
  }
  return Unknown;
}

DeviceLanguage DesktopDevice::SystemLanguage() const {
  // The user's languages, best first, from LANGUAGE, LC_ALL, LC_MESSAGES or LANG.
  for (const char* const* locale = g_get_language_names(); *locale; ++locale) {
    // Unsupported languages are passed over, so a list of Polish and then German gives German.
    if (const DeviceLanguage language = LanguageOfLocale(*locale); language != DeviceLanguage::Unknown) return language;
  }
  return DeviceLanguage::Unknown;
}

std::string DesktopDevice::OperatingSystem() const {
  utsname kernel{};
  uname(&kernel);
  g_autofree char* name = g_get_os_info(G_OS_INFO_KEY_PRETTY_NAME);
  // Without a readable distribution name, the kernel's own name takes its place.
  return fmt::format("{} ({} {})", name ? name : kernel.sysname, kernel.release, kernel.machine);
}

}  // namespace pallidora
