/*
 * Keeps the encyclopaedia in step with the creatures on the map. Every species has a page with one
 * state per look, and UpdateIllustration moves each state on according to whether that look is now
 * present. It does nothing unless the dirty flag is set, so changes to the creatures must set that
 * flag to show up here.
 */
#include <algorithm>
#include <ranges>
#include <set>

#include "core/player/player.h"
#include "engine/base/log.h"
#include "platform/platform.h"

namespace pallidora {
namespace {

MonsterState NextState(MonsterState state, bool isOnMap) {
  using enum MonsterState;
  // Once tapped, a look only swaps between Discover and Extinct. An untapped one swaps between
  // Appear and Disappear, and never goes back to Undiscover.
  if (state == Discover || state == Extinct) return isOnMap ? Discover : Extinct;
  if (isOnMap) return Appear;
  return state == Undiscover ? Undiscover : Disappear;
}

}  // namespace

void Player::AddMissingIllustrations() {
  // Pages that already exist are left as they are, so progress survives when species are added.
  for (const MonsterTableData& species : Tables()._MonsterTable) monsterIllustration.try_emplace(species.id, species);
}

MonsterIllustrationData& Player::IllustrationOf(int speciesId) {
  return monsterIllustration.try_emplace(speciesId, Tables().GetMonsterTableByID(speciesId)).first->second;
}

void Player::SyncForSkinDic() {
  for (auto& [id, entry] : monsterIllustration) entry.TrackLooks(Tables().GetMonsterTableByID(id).LookCount());
}

void Player::UpdateIllustration() {
  if (!isIllustrationUpdateDirty) return;
  isIllustrationUpdateDirty = false;
  std::set<std::pair<int, int>> looksOnMap;
  for (const MonsterRef& creature : GetAllMonsterData()) looksOnMap.emplace(creature->_MonsterID, creature->_ViewIndex);
  for (auto& [id, entry] : monsterIllustration) {
    // The position in the vector is the look number, so the counter must advance once for each
    // state.
    for (int look = 0; MonsterState & state : entry.currentSkinState)
      state = NextState(state, looksOnMap.contains({id, look++}));
  }
}

int Player::GetCollectMonsterCount() const {
  return std::ranges::count_if(std::views::values(monsterIllustration), [](const MonsterIllustrationData& entry) {
    const MonsterState state = entry.GetCompositeState();
    // Goes by the composite state, in which an untapped look on the map outranks an extinct one. A
    // species with one look in each state is left out here, though CountDiscoveredSpecies includes
    // it.
    return state != MonsterState::Undiscover && state != MonsterState::Appear;
  });
}

int Player::CountDiscoveredSpecies() const {
  return std::ranges::count_if(std::views::values(monsterIllustration), &MonsterIllustrationData::IsDiscovered);
}

void Player::sendLeatherboardData() const {
  Platform& platform = Platform::Current();
  platform.GetGameServices().ReportScore(platform.GetSettings().leaderboardId, CountDiscoveredSpecies(),
                                         summitScoreCallBack);
}

void Player::summitScoreCallBack(bool success) { Log(LogLevel::Info, success ? "End of Summit" : "Summit Fail"); }

}  // namespace pallidora
