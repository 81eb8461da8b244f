#pragma once

#include <string_view>
#include <utility>

#include "platform/device.h"

namespace pallidora {

// The language of a locale name such as "de_AT.UTF-8".
DeviceLanguage LanguageOfLocale(std::string_view locale);

// A desktop computer, as its environment describes it.
class DesktopDevice : public Device {
 public:
  explicit DesktopDevice(std::filesystem::path storage) : storage(std::move(storage)) {}

  DeviceLanguage SystemLanguage() const override;
  std::string OperatingSystem() const override;
  // Saves are migrated by this number, so it may only ever rise.
  int VersionCode() const override { return 50000; }
  std::string VersionText() const override { return "5.0.0"; }
  std::filesystem::path PrivateStoragePath() const override { return storage; }

 private:
  std::filesystem::path storage;
};

}  // namespace pallidora
