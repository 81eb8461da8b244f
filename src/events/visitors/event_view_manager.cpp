/*
 * Brings the views on the map into line with the visit data in the player's EventManager. Changes
 * only raise isEventViewDirty; the next Update in gameplay does one rebuild, however many changes
 * came together, and a timer asks for one regularly as well. A rebuild places, moves or removes
 * the views on tiles at once, but a change of ships runs on over several frames in ChangeShips,
 * which shares shipChange with UpdateShips.
 */
#include "events/visitors/event_view_manager.h"

#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/templates/template_binder.h"
#include "engine/world/camera.h"
#include "events/visitors/ambient_sound.h"
#include "foundation/text/localize.h"
#include "foundation/text/text_ids.h"
#include "map/audio/audio_manager.h"
#include "map/cloud/cloud_manager.h"

namespace pallidora {
namespace {

constexpr float kSecondsBetweenRebuilds = 100;
constexpr float kCloudDepth = -10;
constexpr float kCloudFlightSeconds = 2;

// ChangeShips waits for this state before it gives a mooring its next ship, so the name has to
// match the one in the animations.
bool IsAway(const Animator& ship) { return ship.StateName() == "Away"; }

}  // namespace

PALLIDORA_COMPONENT(EventViewManager);

void EventViewManager::Bind(TemplateBinder& bind) {
  bind("TourShip", _TourGroupAnimator);
  bind("HotelShip", _HotelShipAnimator);
  bind("GoodShip", _GoodShipAnimator);
  bind("RecycleShip", _RecycleShipAnimator);
  bind("TourGroupSound", _TourGroupSoundNode);
  bind.Required("tourists", _TourgroupPrefabs);
  bind.Required("summer-tourists", _SummerTourGroupPrefab);
  bind.Required("christmas-tourists", _ChristmasTourGroupPrefab);
  bind.Required("fires", _FirePrefabs);
  bind("hotel", _HotelPrefab);
  bind("camp", _HunterCampPrefab);
  bind("bulldozer", _BulldozerPrefab);
  bind("stone", _StonePrefab);
  bind("cleaner", _CleanerPrefab);
  bind("poison", _PosionPrefab);
  bind("dna-store", _DNAStorePrefab);
  bind("dna-recover", _DNARecoverPrefab);
  bind.Action("OnClickEventShip", &EventViewManager::OnClickEventShip);
  bind.Action("OnClickDecompositionShip", &EventViewManager::OnClickDecompositionShip);
  bind.Action("OnClickGoodShip", &EventViewManager::OnClickGoodShip);
  bind.Action("OnClickEventADBox", &EventViewManager::OnClickEventADBox);
}

void EventViewManager::Start() { Player::Instance()->VisitorsChanged.Connect(this, &EventViewManager::SetViewDirty); }

void EventViewManager::Update() {
  if (!GameController::Instance()->IsInGameplay()) return;
  // The flag is cleared before the rebuild, so a change signalled during it leads to another one
  // on the next frame.
  if (std::exchange(isEventViewDirty, false)) UpdateEventView();
  // Catches what has changed without a signal: first after 30 seconds of play, then about every
  // 100.
  _refeshTimer -= FrameTime();
  if (_refeshTimer < 0) {
    _refeshTimer = kSecondsBetweenRebuilds;
    SetViewDirty();
  }
}

void EventViewManager::UpdateEventView() {
  if (TileOfVisit(IslandEventType::TourGroup)) {
    CreateTourGroupPeople();
  } else {
    CleanTourGroupPeople();
  }
  ShowOnTile(_HotelView, _HotelPrefab, TileOfVisit(IslandEventType::Hotel));
  ShowOnTile(_HunterCampView, _HunterCampPrefab, TileOfVisit(IslandEventType::MonsterHunter));
  ShowOnTile(_BulldozerView, _BulldozerPrefab, TileOfVisit(IslandEventType::Bulldozer));
  UpdateShips();
  UpdateSunAvailable();
}

void EventViewManager::UpdateShips() {
  const EventManager& visitors = Player::Instance()->_EventManager;
  const bool isMoored = visitors._CurrentShipEventType != ShipEventType::None;
  // A rebuild with the same offer leaves the ships alone; otherwise the timer would make them cast
  // off each time.
  if (_CurrentEventShip != visitors._CurrentShipEventType) {
    _CurrentEventShip = visitors._CurrentShipEventType;
    // A ship's look says nothing about its offer.
    const bool isTourShip = isMoored && Random::Chance(0.5f);
    // A change still under way is dropped, or two sequences would steer the same ships to
    // different ends.
    Stop(shipChange);
    shipChange = Run(ChangeShips(isTourShip, isMoored && !isTourShip));
  }
  // During a change ChangeShips brings this ship back itself; setting the flag here would cancel
  // its departure.
  if (!shipChange) _RecycleShipAnimator->SetBool("Exist", true);
  _GoodShipAnimator->SetBool("Exist", visitors.isGoodShipReady());
  if (isMoored) AudioManager::Instance()->PlayShipSoundEffect();
}

// Every ship at the front casts off. Each mooring takes its next ship once the last one is out of sight, so that a
// change is seen even when the same ship comes back; the recycling ship always does.
Sequence EventViewManager::ChangeShips(bool isTourShip, bool isHotelShip) {
  for (const Handle<Animator>& ship : {_TourGroupAnimator, _HotelShipAnimator, _RecycleShipAnimator}) {
    ship->SetBool("Exist", false);
  }
  bool isRecyclerBack = false;
  bool isVisitorShipSent = false;
  while (!isRecyclerBack || !isVisitorShipSent) {
    // This wait comes before the loop can end, so the id from Run is stored before the last line
    // resets it to zero.
    co_await NextFrame{};
    if (!isRecyclerBack && IsAway(*_RecycleShipAnimator)) {
      _RecycleShipAnimator->SetBool("Exist", true);
      isRecyclerBack = true;
    }
    // The two visitor ships share a mooring, so both must be gone. With no offer both flags are
    // false and the place stays empty.
    if (!isVisitorShipSent && IsAway(*_TourGroupAnimator) && IsAway(*_HotelShipAnimator)) {
      _TourGroupAnimator->SetBool("Exist", isTourShip);
      _HotelShipAnimator->SetBool("Exist", isHotelShip);
      isVisitorShipSent = true;
    }
  }
  shipChange = 0;
}

void EventViewManager::UpdateSoundEnable() {
  for (AmbientSound* sound : Object().AllInChildren<AmbientSound>()) sound->FollowSoundSetting();
}

void EventViewManager::UpdateSunAvailable() {
  if (!Player::Instance()->UpdateSunAvailable()) return;
  CloudManager& cloud = *CloudManager::Instance();
  cloud.MoveTo({Vec2{Camera::Main().Position()}, kCloudDepth}, kCloudFlightSeconds, /*curve=*/true);
  cloud.Talk(Localize(Text::CloudSunUnlocked), CloudManager::kTalkSeconds);
}

void EventViewManager::ShowOnTile(Handle<SceneObject>& view, const Template& prefab, const TileGround* tile) {
  if (!tile) {
    // The handle is emptied as well, so that a later visit gets a new view.
    if (view) std::exchange(view, nullptr)->Destroy();
  } else if (view) {
    view->SetPosition(tile->Object().Position());
  } else {
    view = Place(prefab, tile->Object().Position());
  }
}

// The height on the map serves as depth too: a point at (3, 7) is placed at depth 7.
SceneObject& EventViewManager::Place(const Template& prefab, Vec2 point) {
  return prefab.Instantiate(Object(), {point, point.y});
}

TileGround* EventViewManager::TileOfVisit(IslandEventType type) {
  TileGround* tile = nullptr;
  for (const EventRef& visit : Player::Instance()->_EventManager._EventDataList) {
    // The loop runs to the end, so of several current visits of one type the last in the list
    // decides.
    if (visit->_Type == type && !visit->_Expired) tile = visit->Tile();
  }
  return tile;
}

}  // namespace pallidora
