#pragma once

#include <map>
#include <string>
#include <vector>

namespace pallidora {

struct MonsterTableData;

// What the player knows of one look of a species.
enum class MonsterState {
  Undiscover = 1,  // never seen
  Appear,          // on the map, not yet tapped
  Disappear,       // left before it was tapped
  Discover,        // tapped, and on the map
  Extinct,         // tapped once, and gone
};

// One species' page of the encyclopaedia.
struct MonsterIllustrationData {
  MonsterIllustrationData() = default;
  explicit MonsterIllustrationData(const MonsterTableData& species);

  MonsterState GetCurrentSkinState(int SkinIndex) const;
  void SetCurrentSkinState(int SkinIndex, MonsterState monsterState);
  int GetCurrentSkinStateCount() const { return static_cast<int>(currentSkinState.size()); }
  // Makes sure that at least so many looks are tracked.
  void TrackLooks(int count);
  // The state of the species as a whole.
  MonsterState GetCompositeState() const;
  // Whether the player has ever tapped one of its looks.
  bool IsDiscovered() const;
  bool HasLookIn(MonsterState state) const;
  void setFileList(const std::string& fileName);

  int ID = 0;
  MonsterState currentState{};  // unused, but part of the save format
  int coverIndex = 0;
  std::vector<std::string> fileList;  // photo numbers
  std::vector<MonsterState> currentSkinState;
};

using Encyclopaedia = std::map<int, MonsterIllustrationData>;

}  // namespace pallidora
