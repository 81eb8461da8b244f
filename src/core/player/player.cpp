/*
 * Changes the player's currencies and language, writing the new value before listeners or tables
 * are told, and finds placed decorations by position.
 */
#include "core/player/player.h"

#include <ranges>

#include "foundation/saturate.h"
#include "foundation/text/language_select.h"
#include "platform/platform.h"

namespace pallidora {

void Player::OnCreate() {
  _playerData.SetEnergy(GlobalDefine::EnergyInitNewPlayer);
  AddMissingIllustrations();
  // The tables keep this callback, so it holds a handle instead of a bare pointer and falls back
  // to English once the player is gone.
  Tables().CurrentLanguage = [self = Handle<Player>(this)] {
    return self ? self->_CurrentLanguage() : DeviceLanguage::English;
  };
}

void Player::gainEnergy(float gain) {
  _playerData.SetEnergy(_playerData.Energy() + gain);
  EnergyChanged.Emit();
}

void Player::gainGameCoin(int gain) {
  AddSaturating(_playerData.GameCoin, gain);
  isSave = true;
  DiamondsChanged.Emit();
}

bool Player::PayDiamonds(std::string goods, int price, PriceReport report) {
  if (_playerData.GameCoin < price) return false;
  // Paying first means that the event reports the balance left: 100 diamonds and a price of 30 log
  // 70.
  gainGameCoin(-price);
  const AnalyticsValue value =
      report == PriceReport::AsText ? AnalyticsValue(std::to_string(price)) : AnalyticsValue(price);
  Platform::Current().GetAnalytics().Log(AnalyticsEvent::SpendDiamonds(std::move(goods), value, _playerData.GameCoin));
  return true;
}

void Player::SetLanguage(DeviceLanguage language) {
  _playerData.currentLanguage = NearestGameLanguage(language);
  Tables().StartReplaceEnter(_CurrentLanguage());
}

void Player::configueLanguage() { SetLanguage(Platform::Current().GetDevice().SystemLanguage()); }

DecorationKey Player::GetDecorationKeyByValue(CustomVector3 pos) const {
  for (const auto& [key, decoration] : _playerData.Decorations) {
    // The comparison is exact, so the position must be an unrounded copy. If two decorations share
    // a spot, the first in map order is returned.
    if (key->x == pos.x && key->y == pos.y && key->z == pos.z) return key;
  }
  return nullptr;
}

}  // namespace pallidora
