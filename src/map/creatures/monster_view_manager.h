#pragma once

#include <unordered_map>
#include <vector>

#include "core/creatures/monster_data.h"
#include "foundation/singleton.h"
#include "map/creatures/habitat_places.h"

namespace pallidora {

enum class EmotionType;

// Keeps a view for every creature that is to be seen, and now and then has the needy ones say what they lack.
// Views are never saved; every ten minutes they are all made anew, in new places.
class MonsterViewManager final : public Singleton<MonsterViewManager> {
 public:
  void SetMonsterViewDirty() { _IsMonsterViewDirty = true; }
  void SetIceMountainViewDirty() { _IsIceMountainViewDirty = true; }
  // Shows the creature at once, unless it is shown already.
  void CreateSearchResultViewByData(const MonsterRef& data);
  void RemoveMonsterView(const MonsterRef& data);
  void ShowAllViewInTile(const TileGround& tile);
  void RemoveAllViewInTile(const TileGround& tile);
  // Follows the player's choice between seeing every creature and only those that need a view.
  void SwitchViewInAllTile();
  // While new views are settling, this takes effect when they have.
  void SetMonsterTouchColliderEnable(bool enable);
  // Does nothing for a creature without a view.
  void ShowEmotion(const MonsterRef& data, EmotionType type) const;

  MonsterView* GetMonsterViewByMonsterData(const MonsterRef& data) const;
  bool isMonsterViewExist(const MonsterRef& data) const { return viewsByRecord.contains(data.get()); }
  // Whether any creature of that species and look has a view.
  bool isMonsterExist(const MonsterRef& data) const;
  std::vector<MonsterView*> MonsterOnArea(Vec2 center, float distance) const;
  int GetMonsterViewCountByID(int ID) const;
  // One of that species on a tile next to (x, y).
  MonsterView* GetNearMonsterView(int ID, int x, int y) const;
  // Where a species sleeps until it is woken; zero for those that do not.
  Vec3 GetWorldMapMonsterPos(int monID) const;

  void Bind(TemplateBinder& bind) override;

 private:
  static constexpr float kRebuildSeconds = 600;

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void UpdateMonsterView();
  void CreateMonsterViewByData(const MonsterRef& data);
  void PlaceIceCreaturesAgain();
  void RemoveAllViews();
  void BeginSettling();
  void EndSettling();
  void ShowNeeds();

  // A view is destroyed by nothing but this manager.
  std::vector<Handle<MonsterView>> _IslandMonsterView;
  std::unordered_map<const MonsterData*, Handle<MonsterView>> viewsByRecord;
  HabitatPlaces places;
  bool _ShowAllMonsterView = false;
  bool _IsMonsterViewDirty = false;
  bool _IsIceMountainViewDirty = true;
  bool _IsMonsterTouchColliderEnable = true;
  bool _MonsterPositionDirty = false;
  float _MonsterPositionTimer = 0;
  float _rebuildViewTimer = kRebuildSeconds;
  float _monsterEmotionAutoPlayTimer = 0;
};

}  // namespace pallidora
