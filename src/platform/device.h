#pragma once

#include <filesystem>
#include <string>

#include "platform/device_language.h"

namespace pallidora {

// The machine, and the game's installation on it.
class Device {
 public:
  virtual ~Device() = default;

  virtual DeviceLanguage SystemLanguage() const = 0;
  virtual std::string OperatingSystem() const = 0;
  virtual int VersionCode() const = 0;
  virtual std::string VersionText() const = 0;
  // An existing folder that only this game uses.
  virtual std::filesystem::path PrivateStoragePath() const = 0;

  // Ends the run once the current frame is over.
  void RequestQuit() { quitRequested = true; }
  bool IsQuitRequested() const { return quitRequested; }

 protected:
  bool quitRequested = false;
};

}  // namespace pallidora
