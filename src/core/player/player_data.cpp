/*
 * Guards access to the player's energy and achievement arrays, which are brought to full size
 * whenever they are asked for.
 */
#include "core/player/player_data.h"

#include <algorithm>

#include "engine/base/log.h"
#include "foundation/global_define.h"

namespace pallidora {
namespace {

template <typename T>
std::vector<T>& Filled(std::vector<T>& slots) {
  slots.resize(PlayerData::kAchievementSlots);
  return slots;
}

}  // namespace

void PlayerData::SetEnergy(float energy) {
  constexpr auto kLimit = static_cast<float>(GlobalDefine::MaxEnergy);
  // Energy may be negative, down to the same limit.
  _Energy = std::clamp(energy, -kLimit, kLimit);
}

void PlayerData::TransferEnergy() {
  LogInfo("Old Energy : {}", _OldEnergy);
  // Adds without the cap and keeps _OldEnergy, so a second call would add it again.
  if (_OldEnergy > 0) _Energy += _OldEnergy;
}

int& PlayerData::AchievementCounter(pallidora::AchievementCounter counter) {
  return Filled(_AchievementCounter).at(static_cast<int>(counter));
}

int& PlayerData::AchievementRewardCounter(pallidora::AchievementCounter counter) {
  return Filled(_AchievementRewardCounter).at(static_cast<int>(counter));
}

std::vector<bool>& PlayerData::AchievementFlag() { return Filled(_AchievementFlag); }

}  // namespace pallidora
