/*
 * Brings a tour group onto the island, all at once or one tourist at a time, and takes it away
 * again. Both ways in go through AddTourist, which picks a spot near the visited tile, places the
 * figure there and records it in _TourGroupPeople. The timed way also runs TourGroupGrowOut for
 * the newcomer, and its flag inCreateTourGroup keeps the immediate way from adding people
 * meanwhile.
 */
#include "core/player/player.h"
#include "events/visitors/event_view_manager.h"
#include "events/visitors/role.h"
#include "foundation/global_define.h"

namespace pallidora {
namespace {

constexpr int kTouristsFoundStanding = 3;
constexpr int kTouristsArriving = 4;
constexpr float kSecondsBetweenArrivals = 0.3f;
constexpr int kGroupReach = 2;
constexpr float kJitter = 0.3f;

bool IsDryLand(Vec2 point) {
  const TileGround* tile = Player::Instance()->TileAt(point);
  return tile && !tile->isUnderSea() && tile->Ground() != GroundType::EGT_Lake;
}

bool HasRoomToStroll(Vec2 centre) {
  const Vec2 reach{Role::kReach.x, 0};
  return IsDryLand(centre - reach) && IsDryLand(centre + reach);
}

}  // namespace

void EventViewManager::CreateTourGroupPeople() {
  if (inCreateTourGroup || std::ssize(_TourGroupPeople) >= kTouristsFoundStanding) return;
  for (int i = 0; i < kTouristsFoundStanding; ++i) AddTourist(*TileOfVisit(IslandEventType::TourGroup));
}

void EventViewManager::CleanTourGroupPeople() {
  // The member list is emptied before the first Destroy, so the loop walks the old handles while
  // the manager no longer holds them.
  for (const Handle<SceneObject>& tourist : std::exchange(_TourGroupPeople, {})) tourist->Destroy();
  _TourGroupSoundNode->SetActive(false);
}

Sequence EventViewManager::CreateTourGroupPerson() {
  inCreateTourGroup = true;
  while (std::ssize(_TourGroupPeople) < kTouristsArriving) {
    co_await Seconds(kSecondsBetweenArrivals);
    // Looked up afresh after the wait, so a visit that has lost its tile by then ends the
    // arrivals.
    const TileGround* tile = TileOfVisit(IslandEventType::TourGroup);
    if (!tile) break;
    Run(TourGroupGrowOut(AddTourist(*tile)));
  }
  inCreateTourGroup = false;
}

Sequence EventViewManager::TourGroupGrowOut(Handle<SceneObject> target) {
  constexpr int kSteps = 15;
  constexpr int kLastGrowingStep = 10;
  constexpr float kStepSeconds = 0.02f;
  constexpr float kGrowth = 0.12f;
  constexpr float kShrinkage = 0.04f;
  constexpr float kFallPerStep = 0.1f;

  // As a pose, the drop leaves the tourist's place and facing alone.
  float scale = 0;
  for (int step = 0; step < kSteps && target; ++step) {
    // Steps 0 to 10 add 0.12 each and reach 1.32, then steps 11 to 14 take off 0.04 each and leave
    // 1.16, which the default pose after the loop replaces.
    scale += step <= kLastGrowingStep ? kGrowth : -kShrinkage;
    target->SetPose({.offset = {0, (kSteps - step) * kFallPerStep}, .scale = {scale, scale}});
    co_await Seconds(kStepSeconds);
  }
  if (target) target->SetPose({});
}

SceneObject& EventViewManager::AddTourist(const TileGround& groupTile) {
  _TourGroupSoundNode->SetPosition(groupTile.Object().Position());
  _TourGroupSoundNode->SetActive(true);

  const std::vector<Template>& outfits = GlobalDefine::IsDuringSummerCampaign() ? _SummerTourGroupPrefab
                                         : GlobalDefine::IsDuringXmasCampaign() ? _ChristmasTourGroupPrefab
                                                                                : _TourgroupPrefabs;
  const TileList area = Player::Instance()->GetTileAreaByCoordinate(groupTile._CoorX, groupTile._CoorY, kGroupReach);
  const Vec2 centre = Random::Pick(area)->Object().Position();
  const Vec2 jitter{Random::Range(-kJitter, kJitter), Random::Range(-kJitter, kJitter)};
  SceneObject& tourist = Place(Random::Pick(outfits), centre + jitter);
  tourist.SetScale({Random::Chance(0.5f) ? 1 : -1, 1});
  // The bare centre is tested and handed over, without the jitter, and only if the points one
  // reach to its left and right are both on land.
  if (HasRoomToStroll(centre)) tourist.Get<Role>().SetAroundCenter(centre);
  _TourGroupPeople.emplace_back(tourist);
  return tourist;
}

}  // namespace pallidora
