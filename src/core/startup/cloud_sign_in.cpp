/*
 * Signs in to the game services and, when asked to, fetches the cloud save through a chain of
 * callbacks: sign-in, the player's consent, Open, Read and Take. Each end of that chain sets
 * cloudLoadDone, which GameController polls before it leaves the Auth state. A text that was
 * fetched and can be read waits in cloudSaveData, with isFromCloud set, for the Load state.
 */
#include "core/startup/cloud_sign_in.h"

#include "core/save/save_system.h"
#include "core/startup/game_controller.h"
#include "engine/base/log.h"
#include "foundation/global_define.h"
#include "platform/platform.h"

namespace pallidora {
namespace {

using SignInResult = Callback<bool, const std::string&>;

GameServices& Services() { return Platform::Current().GetGameServices(); }

}  // namespace

bool CloudSignIn::MaySignIn() {
  const bool isOn = GameController::CurrentAutoSave();
  if (!isOn) LogInfo("Current auto save state : False , go fail process");
  return isOn;
}

void CloudSignIn::SignInAndOfferSave() {
  if (!MaySignIn()) {
    // Without this the Auth state would wait for a sign-in that was not started.
    cloudLoadDone = true;
    return;
  }
  Services().SignIn(SignInResult(this, [this](bool success, const std::string&) {
    if (!success) return Fail();
    LogInfo("Success");
    GameController::SetCurrentAutoSave(true);
    // Declining leaves isFromCloud false, so the opening follows, and auto-save stays on.
    GameController::Instance()->presenter->AskLoadFromCloud({this, &CloudSignIn::Open},
                                                            {this, [this] { cloudLoadDone = true; }});
  }));
}

void CloudSignIn::SignInQuietly() {
  if (!MaySignIn()) return;
  Services().SignIn(SignInResult(this, [](bool success, const std::string&) {
    // Without a local save, even a failed sign-in leaves the auto-save setting alone.
    if (!SaveSystem::IsRecorded()) return;
    LogInfo("Has local save data , do nothing just for login");
    if (!success) GameController::SetCurrentAutoSave(false);
  }));
}

void CloudSignIn::Open() {
  if (!Services().IsSignedIn()) return Fail();
  const auto opened = [this](SavedGameStatus status) { status == SavedGameStatus::Success ? Read() : Fail(); };
  Services().OpenSavedGame(GlobalDefine::CloudSaveFileName, ConflictPolicy::ChooseUnmerged,
                           Callback<SavedGameStatus>(this, opened));
}

void CloudSignIn::Read() {
  const auto read = [this](SavedGameStatus status, const std::string& text) {
    status == SavedGameStatus::Success ? Take(text) : Fail();
  };
  Services().ReadSavedGame(GlobalDefine::CloudSaveFileName, Callback<SavedGameStatus, const std::string&>(this, read));
}

void CloudSignIn::Take(const std::string& text) {
  cloudLoadDone = true;
  // An empty text means that there is no cloud game to protect, so a new game follows with
  // auto-save still on.
  if (text.empty()) return;
  // By now the damaged text has been copied and the player told, and Fail keeps later saves away
  // from the cloud.
  if (!SaveSystem::CheckReadable(text)) return Fail();
  cloudSaveData = text;
  isFromCloud = true;
}

// A new game follows, and its saves must not overwrite a cloud game that could not be fetched.
void CloudSignIn::Fail() {
  LogInfo("Load data not success,go fail process");
  GameController::SetCurrentAutoSave(false);
  cloudLoadDone = true;
}

}  // namespace pallidora
