#include <chrono>
#include <cstdlib>
#include <random>

#include "app/application.h"
#include "app/frame_pacing.h"
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "foundation/text/localize.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/large_pages.h"
#include "platform/desktop/startup_error.h"
#include "platform/platform.h"

namespace pallidora {
namespace {

class FrameTimer {
 public:
  float Lap() {
    const auto before = std::exchange(last, std::chrono::steady_clock::now());
    return std::chrono::duration<float>(last - before).count();
  }

 private:
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
};

// The wall clock without the changes of time zone and of summer time, which are no stays away.
class UniversalClock final : public Clock {
 public:
  DateTime Now() const override {
    return DateTime{std::chrono::floor<Duration>(std::chrono::system_clock::now().time_since_epoch())};
  }
};

// PALLIDORA_SAVE_SECONDS asks for a save that often, on top of those that the rules ask for, and reports each one
// once it is on the disk. The test that kills the game in the middle of saving watches those reports.
class SaveRepeater {
 public:
  SaveRepeater() {
    if (const char* text = std::getenv("PALLIDORA_SAVE_SECONDS")) interval = std::strtof(text, nullptr);
  }

  void Advance(float seconds) {
    if (!(interval > 0) || !GameController::Instance()->IsInGameplay() || (waited += seconds) < interval) return;
    waited = 0;
    Player::Instance()->SaveRecord();
    // The save flushes the store itself, so this one only retries a write that failed.
    if (Platform::Current().GetPreferences().Flush())
      LogInfo("Saved the planet of {}", Player::Data().GameTime.time_since_epoch().count());
  }

 private:
  float interval = 0;
  float waited = 0;
};

Display DisplayOf(const DesktopWindow& window) { return {window.DrawableSize(), window.SafeArea()}; }

// The desktop wants the window's and the notifications' icons as files.
void ExportIcons(const std::filesystem::path& folder) {
  for (const std::string name : {"app", "icon_0", "icon_1"}) {
    const std::filesystem::path file = folder / (name + ".png");
    if (std::filesystem::exists(file)) continue;
    const std::vector<std::uint8_t> png = SpriteLibrary::Current().LoadBitmap("icons/" + name).value().EncodePng();
    if (!WriteFileAtomically(file, {reinterpret_cast<const char*>(png.data()), png.size()})) return;
  }
}

// In the language that the game would have spoken.
std::string TellPlayer(const StorageNotWritable& error) {
  const DeviceLanguage language = DesktopDevice(error.folder).SystemLanguage();
  const std::string text = LocalizeWithoutTheGame(Text::StorageNotWritable, language);
  return text.empty() ? error.what() : FormatText(text, {error.folder.string()});
}

void Play() {
  const std::filesystem::path icons = DefaultStorageFolder() / "icons";
  DesktopPlatform platform({.settingsFile = AssetFolder() / "settings.ini", .iconFolder = icons});
  DesktopWindow window;
  const SystemClock clock;
  Application game(clock, std::random_device{}(), DisplayOf(window), AudioOutput::Device);
  ExportIcons(icons);
  window.SetIcon(icons / "app.png");

  FrameTimer timer;
  const UniversalClock universalClock;
  FramePacing pacing(universalClock);
  SaveRepeater saveRepeater;
  while (!platform.GetDevice().IsQuitRequested()) {
    InputFrame input = window.Poll();
    const FramePacing::Step step = pacing.Next(timer.Lap());
    input.inBackground |= step.isStay;
    if (input.quitRequested) break;
    const float seconds = step.seconds;
    if (!game.Update(std::move(input), DisplayOf(window), seconds)) {
      window.WaitInBackground();
      continue;
    }
    saveRepeater.Advance(seconds);
    game.Draw();
    game.EndFrame();
    window.Swap();
    if (Scene::Current().FrameCount() == 1) LogInfo("First frame shown");
    window.WaitForNextFrame();
  }
  game.Quit();
}

}  // namespace
}  // namespace pallidora

int main(int, char** argv) {
  pallidora::RestartWithLargePages(argv);
  try {
    pallidora::Play();
    return EXIT_SUCCESS;
  } catch (const pallidora::StorageNotWritable& error) {
    pallidora::LogError("{}", error.what());
    pallidora::ShowErrorBox(pallidora::TellPlayer(error));
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    pallidora::LogError("{}", error.what());
    pallidora::ShowErrorBox(error.what());
    return EXIT_FAILURE;
  }
}
