/*
 * Applies changed settings to the sound and to the creatures on the map. The signal does not pass
 * the music setting along, so the player's data must be up to date before it is emitted.
 */
#include "app/wiring.h"
#include "core/player/player.h"
#include "events/visitors/event_view_manager.h"
#include "map/audio/audio_manager.h"
#include "map/creatures/monster_view_manager.h"

namespace pallidora {

void WireSettings() {
  Player& player = *Player::Instance();
  player.SoundSettingChanged.Connect(&player, [] {
    AudioManager::Instance()->musicManagement(Player::Data().isMusicOn);
    EventViewManager::Instance()->UpdateSoundEnable();
  });
  player.CreatureDisplayChanged.Connect(&player, [] { MonsterViewManager::Instance()->SwitchViewInAllTile(); });
}

}  // namespace pallidora
