/*
 * Saves the game locally, loads it from local or cloud text, and sends a text to the cloud.
 * Loading decodes and repairs the whole save before the player's state is touched, then fills that
 * state in a fixed order, since later parts look up earlier ones.
 */
#include <algorithm>

#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "core/save/save_repair.h"
#include "core/save/save_system.h"
#include "engine/base/log.h"
#include "foundation/text/localize.h"
#include "platform/platform.h"

namespace pallidora {

void Player::SaveRecord() {
  // Half-way through a step the ticks are spent, yet still on the timer. The save follows later in this frame.
  if (isRunningTicks) {
    isSave = true;
    return;
  }
  LogInfo("##Save Record");
  SaveSystem::save(*this);
  sendLeatherboardData();
}

void Player::LoadRecord(bool isFromCloud, const std::string& cloudData) {
  LogInfo("Load : {} , {}", isFromCloud ? "True" : "False", cloudData);
  const std::string text = isFromCloud ? cloudData : SaveSystem::LocalText();
  SaveData save = SaveSystem::load(text);
  LogInfo("Load Xmas : ");
  const bool wasDamaged = RepairSave(save);

  // Needs a player record in the save, as RepairSave does. The language is set next, so that the
  // repair message appears in the player's own.
  _playerData = std::move(*save.playerData);
  SetLanguage(_playerData.currentLanguage);
  if (wasDamaged) MessagePosted.Emit(Localize(Text::SaveRepaired, SaveSystem::KeepCopy(text)));
  if (save.eventManager) {
    _EventManager = std::move(*save.eventManager);
  } else {
    LogError("EventManager Data Error");
  }
  monsterIllustration = std::move(save.monsterIllustration);
  AddMissingIllustrations();
  // Unlike OnPause, loading ignores a clock that was set back. With 20 seconds saved, 300 away
  // give 320, while -300 leave 20.
  _playerData.GameUpdateTimer = std::max(_playerData.GameUpdateTimer + std::max(SecondsAway(), 0.f), 0.f);

  for (TileGroundData& record : save.tileGroundDatas) {
    // A record whose tag matches no tile is dropped.
    if (TileGround* tile = GetTileByTag(record._AreaTag)) tile->LoadRecord(std::move(record));
  }
  if (const MonsterRef& sought = _playerData.NextMonsterData) sought->SetDataFromRecord(GetTileByTag(sought->_AreaTag));
  _playerData.missionData.RelinkTargetGround();

  ItemBagManager::Instance()->RecycleInventoryAmount();
  // Migration works on the restored state, and listeners to RecordLoaded see its result.
  EditVersionData(GetVersionCode());
  RecordLoaded.Emit();
}

void Player::saveToCloud(const std::string& text) {
  using StatusResult = Callback<SavedGameStatus>;
  GameServices& services = Platform::Current().GetGameServices();
  // The flag lets one upload run at a time. It is set only when signed in, and cleared by a failed
  // opening or by the end of the commit.
  if (!services.IsSignedIn() || std::exchange(isSyncCloudSave, true)) return;

  const StatusResult committed(this, [this](SavedGameStatus status) {
    isSyncCloudSave = false;
    LogInfo("After Saving : {}", StatusName(status));
  });
  const StatusResult opened(this, [this, &services, text, committed](SavedGameStatus status) {
    if (status != SavedGameStatus::Success) {
      isSyncCloudSave = false;
      LogInfo("Request fail.");
      return;
    }
    LogInfo("Saving : {}", StatusName(status));
    services.CommitSavedGame(GlobalDefine::CloudSaveFileName, text, committed);
  });
  LogInfo("Ready to open automatically");
  services.OpenSavedGame(GlobalDefine::CloudSaveFileName, ConflictPolicy::MostRecentlySaved, opened);
}

}  // namespace pallidora
