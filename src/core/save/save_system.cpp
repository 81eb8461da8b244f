/*
 * Turns the player's state into Base64 text in the preference store, and such text back into a
 * SaveData. Saving gathers the state, encodes it twice and stores it, with a cloud copy when
 * auto-save is on. The way back goes through `load`, which reports bad text by throwing, and
 * `CheckReadable` turns that into a yes or no for the local and the cloud text alike.
 */
#include "core/save/save_system.h"

#include "core/player/player.h"
#include "core/save/base64.h"
#include "core/startup/game_controller.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "foundation/text/localize.h"
#include "platform/platform.h"

namespace pallidora {

void SaveSystem::save(Player& p) {
  if (!GameController::Instance()->IsInGameplay()) {
    LogInfo("Not in gameplay , Can't save");
    return;
  }
  SaveData save{
      .playerData = p._playerData, .eventManager = p._EventManager, .monsterIllustration = p.monsterIllustration};
  save.tileGroundDatas.reserve(p.GetAllTileGround().size());
  for (const TileGround* tile : p.GetAllTileGround()) save.tileGroundDatas.push_back(tile->_TileGroundData);
  const std::string text = EncodeBase64(EncodeSave(save));

  Preferences& store = Platform::Current().GetPreferences();
  store.SetString(SaveData::savePrefix, text);
  // When the auto-save setting is missing, asking for it stores its default, so the flush comes
  // afterwards and covers that write as well.
  if (GameController::CurrentAutoSave()) p.saveToCloud(text);
  store.Flush();
}

bool SaveSystem::IsRecorded() { return Platform::Current().GetPreferences().HasKey(SaveData::savePrefix); }

std::string SaveSystem::LocalText() { return Platform::Current().GetPreferences().GetString(SaveData::savePrefix); }

SaveData SaveSystem::load(const std::string& text) {
  const std::optional<std::string> bytes = DecodeBase64(text);
  if (!bytes) throw SaveFormatError("it is not Base64");
  SaveData save = DecodeSave(*bytes);
  // RepairSave needs a player, so a text that decodes without one is refused here.
  if (!save.playerData) throw SaveFormatError("it has no player");
  return save;
}

bool SaveSystem::CheckReadable(const std::string& text) {
  try {
    load(text);
    return true;
  } catch (const SaveFormatError& error) {
    LogWarning("The save cannot be read: {}", error.what());
    // The copy is made while the message is being built, so the place it names has already been
    // chosen when the player reads it.
    GameController::Instance()->TellAtOnce(Localize(Text::SaveUnreadable, KeepCopy(text)));
    return false;
  }
}

// Gives back a file path, or the preference key when the file could not be written.
std::string SaveSystem::KeepCopy(const std::string& text) {
  // Named for its content, so that one damaged save never replaces another, and meeting it twice leaves one copy.
  const std::string name =
      fmt::format("damaged-save-{:08x}", static_cast<std::uint32_t>(std::hash<std::string>()(text)));
  const std::filesystem::path file = Platform::Current().GetDevice().PrivateStoragePath() / (name + ".txt");
  if (WriteFileAtomically(file, text)) return file.string();
  // Kept in the store instead, it is committed together with the save that replaces it.
  Platform::Current().GetPreferences().SetString(name, text);
  return name;
}

}  // namespace pallidora
