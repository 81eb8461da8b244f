/*
 * Stores the state of each look of one species and derives from them a state for the whole
 * species. The vector of states is indexed by look and only ever grows, so known states are never
 * lost.
 */
#include "core/encyclopaedia/monster_illustration_data.h"

#include <algorithm>

#include "foundation/tables/world_rows.h"

namespace pallidora {

MonsterIllustrationData::MonsterIllustrationData(const MonsterTableData& species) : ID(species.id) {
  TrackLooks(species.LookCount());
}

MonsterState MonsterIllustrationData::GetCurrentSkinState(int SkinIndex) const {
  const bool isTracked = SkinIndex >= 0 && SkinIndex < GetCurrentSkinStateCount();
  // A look that is not tracked, or a negative index, reads as never seen.
  return isTracked ? currentSkinState[SkinIndex] : MonsterState::Undiscover;
}

void MonsterIllustrationData::SetCurrentSkinState(int SkinIndex, MonsterState monsterState) {
  // Grows the list first, so any index from 0 up is valid below; a negative one makes at() throw.
  TrackLooks(SkinIndex + 1);
  currentSkinState.at(SkinIndex) = monsterState;
}

void MonsterIllustrationData::TrackLooks(int count) {
  if (count > GetCurrentSkinStateCount()) currentSkinState.resize(count, MonsterState::Undiscover);
}

MonsterState MonsterIllustrationData::GetCompositeState() const {
  using enum MonsterState;
  // The order is the ranking: with one look Extinct and another Appear, the species counts as
  // Appear.
  for (const MonsterState state : {Discover, Appear, Extinct, Disappear}) {
    if (HasLookIn(state)) return state;
  }
  return Undiscover;
}

bool MonsterIllustrationData::IsDiscovered() const {
  return HasLookIn(MonsterState::Discover) || HasLookIn(MonsterState::Extinct);
}

void MonsterIllustrationData::setFileList(const std::string& fileName) {
  if (std::ranges::count(fileList, fileName) == 0) fileList.push_back(fileName);
}

bool MonsterIllustrationData::HasLookIn(MonsterState state) const {
  return std::ranges::count(currentSkinState, state) > 0;
}

}  // namespace pallidora
