#pragma once

#include <vector>

#include "core/creatures/monster_data.h"
#include "core/visitors/event_data.h"
#include "engine/templates/template.h"
#include "foundation/singleton.h"

namespace pallidora {

class Animator;
struct CombineGroundData;

// Shows the visitors on the map, takes the taps on their ships and the player's answers, and plays the effects of the
// items that are used on tiles. Each topic below is implemented in its own file.
class EventViewManager final : public Singleton<EventViewManager> {
 public:
  // The views (event_view_manager.cpp).
  void SetViewDirty() { isEventViewDirty = true; }
  void UpdateSoundEnable();
  void Bind(TemplateBinder& bind) override;

  // Answers to the ship on offer (ship_answers.cpp).
  void OnConfirmTourGroup();
  void OnConfirmHotel();
  void OnConfirmApe();
  void OnConfirmMonsterAdopt();
  void OnConfirmMonsterHunter();
  void OnConfirmGardenerEvent(const CombineGroundData& data);
  void OnConfirmBulldozer();
  void OnConfirmGoodShip();
  void OnCancelTourGroup() { SendShipAway(); }
  void OnCancelHotel() { SendShipAway(); }
  void OnCancelApe() { SendShipAway(); }
  void OnCancelMonsterAdmopt() { SendShipAway(); }
  void OnCancelMonsterHunter() { SendShipAway(); }
  void OnCancelGardener() { SendShipAway(); }
  // These two ships wait for the player to come round.
  void OnCancelBulldozer() {}
  void OnCancelGoodShip() {}
  void OnCancelDecomposition() { SetViewDirty(); }
  void OnFinishAD(ADRewardType type);

  // Items (item_effects.cpp). Only the poison takes its own item, once it has worked.
  void onPerformMeteorEffect(TileGround& tile);
  void onPerformCleanerEffect(TileGround& tile);
  void onPerformPosionEffect(TileGround& tile, SceneObject& target, MonsterRef data);
  void onPerformDNAStoreEffect(const SceneObject& target);
  void onPerformDNARecoverEffect(const SceneObject& target);

  bool isEventViewDirty = true;
  // The offer of the ship that is seen, which follows the model's at the next rebuild.
  ShipEventType _CurrentEventShip = ShipEventType::None;

 private:
  void Start() override;
  void Update() override;
  void UpdateEventView();
  void UpdateShips();
  Sequence ChangeShips(bool isTourShip, bool isHotelShip);
  void UpdateSunAvailable();
  // Keeps `view` standing on the tile for as long as there is one.
  void ShowOnTile(Handle<SceneObject>& view, const Template& prefab, const TileGround* tile);
  // Among the things that stand on the ground there.
  SceneObject& Place(const Template& prefab, Vec2 point);
  // Null while there is no such visit, or it is over.
  static TileGround* TileOfVisit(IslandEventType type);

  // Tourists (tour_group.cpp).
  void CreateTourGroupPeople();
  void CleanTourGroupPeople();
  Sequence CreateTourGroupPerson();
  Sequence TourGroupGrowOut(Handle<SceneObject> target);
  SceneObject& AddTourist(const TileGround& groupTile);

  // Taps (ship_taps.cpp).
  void OnClickEventShip();
  void OnClickDecompositionShip();
  void OnClickGoodShip();
  void OnClickEventADBox();
  Sequence PresentBulldozer();

  void SendShipAway();
  Sequence StrikeWithMeteor(TileGround* tile);
  std::vector<Handle<SceneObject>> LightFires(const TileGround& struck);
  Sequence LetPoisonWork(TileGround* tile, MonsterRef creature);

  Handle<Animator> _TourGroupAnimator, _HotelShipAnimator, _GoodShipAnimator, _RecycleShipAnimator;
  // While the ships at the front are changing.
  SequenceId shipChange = 0;
  Handle<SceneObject> _TourGroupSoundNode;
  std::vector<Template> _TourgroupPrefabs, _SummerTourGroupPrefab, _ChristmasTourGroupPrefab, _FirePrefabs;
  Template _HotelPrefab, _HunterCampPrefab, _BulldozerPrefab;
  Template _StonePrefab, _CleanerPrefab, _PosionPrefab, _DNAStorePrefab, _DNARecoverPrefab;

  float _refeshTimer = 30;
  std::vector<Handle<SceneObject>> _TourGroupPeople;
  bool inCreateTourGroup = false;
  Handle<SceneObject> _HotelView, _HunterCampView, _BulldozerView;
};

}  // namespace pallidora
