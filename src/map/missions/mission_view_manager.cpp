/*
 * Rebuilds the litter of the current recycling mission whenever the view is dirty. MissionChanged
 * or a new mission found in Update sets the flag, and Rebuild clears the old pieces, then
 * instantiates the item's template once for each piece and calls Init to place it. A tapped piece
 * plays its animation, and the end of that destroys it and reports progress to the player.
 */
#include "map/missions/mission_view_manager.h"

#include "core/missions/mission_tile.h"
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/input/collider.h"
#include "engine/templates/template_binder.h"
#include "engine/world/body.h"
#include "engine/world/graphic.h"
#include "map/keep_clear.h"

namespace pallidora {
namespace {

constexpr Vec3 kOpenSea{15, 1.9f, 1.9f};
constexpr float kJitter = 0.3f;
constexpr float kLargestScale = 1.8f;

enum class MissionObjectType { None, Ground, Sea, Hybrid };

// A piece of litter. It counts once, when its "Get" animation ends.
class MissionObject final : public Component {
 public:
  // Chooses between sea and land once per piece; a hybrid floats half of the time. Only a floating
  // piece has its Body enabled, and it starts from kOpenSea without any test for overlap. A land
  // piece is placed at random around the mission tile instead.
  void Init(int item) {
    itemID = item;
    const bool floats = type == MissionObjectType::Sea || (type == MissionObjectType::Hybrid && Random::Chance(0.5f));
    Get<Body>().SetEnabled(floats);
    if (floats) {
      Get<Animator>().SetTrigger("Sea");
      Object().SetPosition(kOpenSea);
      return;
    }
    // Where it would hide the windmill, its sign or another piece, or take their taps, it is dropped again.
    constexpr int kTries = 12;
    // Position and scale are both rolled before the test, since the bounds depend on them. If all
    // twelve tries fail, the piece stays where the last one put it, so an overlap is possible but
    // the loop always ends.
    for (int attempt = 0; attempt < kTries; ++attempt) {
      const float across = Random::Range(-kJitter, kJitter);
      const float back = Random::Range(-kJitter, kJitter);
      Object().SetPosition(GetMissionTile()->Object().Position() + Vec3{across, back, back});
      const float scale = Random::Range(1, kLargestScale);
      // A negative x scale mirrors the picture, for more variety from one drawing.
      Object().SetScale({Random::Chance(0.5f) ? -scale : scale, scale});
      if (!IsInTheWay()) return;
    }
  }

  void Bind(TemplateBinder& bind) override {
    using enum MissionObjectType;
    bind.Choice("place", type, {{"Ground", Ground}, {"Sea", Sea}, {"Hybrid", Hybrid}});
    bind.Action("OnClickObject", &MissionObject::OnClickObject);
    bind.Action("OnClickAfterAnimation", &MissionObject::OnClickAfterAnimation);
  }

 private:
  void OnClickObject() {
    // Further taps while the animation plays find isClicked set and do not trigger it again.
    if (!std::exchange(isClicked, true)) Get<Animator>().SetTrigger("Get");
  }

  void OnClickAfterAnimation() {
    Object().Destroy();
    Player::Instance()->UpdateMissionProgress(MissionType::Recycle, itemID);
  }

  // The picture and the collider: what covers the map, and what takes the taps.
  Rect Bounds() const {
    return Object().Find("picture")->OwnGraphic()->Bounds().Union(Object().FindInChildren<Collider>()->Bounds());
  }

  bool IsInTheWay() const {
    const Rect bounds = Bounds();
    if (KeepClear::IsTaken(bounds)) return true;
    // Siblings are walked in order only as far as this piece, so it gives way to those before it
    // and never tests against itself. Every sibling must hold a MissionObject, as its bounds are
    // asked for unchecked.
    for (const SceneObject* earlier : Object().Parent()->Children()) {
      if (earlier == &Object()) return false;
      if (earlier->Get<MissionObject>().Bounds().Overlaps(bounds)) return true;
    }
    return false;
  }

  MissionObjectType type = MissionObjectType::None;
  int itemID = 0;
  bool isClicked = false;
};

}  // namespace

PALLIDORA_COMPONENT(MissionViewManager);
PALLIDORA_COMPONENT(MissionObject);

void MissionViewManager::Start() {
  Player::Instance()->MissionChanged.Connect(this, &MissionViewManager::SetViewDirty);
}

void MissionViewManager::Update() {
  if (!GameController::Instance()->IsInGameplay()) return;
  if (Player::Data().missionData.CheckNewMission()) SetViewDirty();
  // The flag is cleared as it is read, so several changes before one update cost a single rebuild.
  // Outside gameplay Update returns earlier, and the flag waits.
  if (std::exchange(viewDirty, false)) Rebuild();
}

void MissionViewManager::Rebuild() {
  // A table's missions ask for a handful; a damaged save must not flood the map.
  constexpr int kMostPieces = 100;
  Object().DestroyChildren();
  const MissionData& mission = Player::Data().missionData;
  // Tested only after the old pieces are gone, so that a finished mission, or one of another type,
  // leaves the map without litter.
  if (mission.missionType() != MissionType::Recycle || mission.IsMissionComplete) return;

  const int item = Tables().GetMissionTargetID(mission.CurrentMissionID);
  const Template litter("MissionObject/" + Tables()._ItemTable.at(item).PrefabName);
  for (int i = 0; i < std::min(mission.TargetQuantities, kMostPieces); ++i) {
    litter.Instantiate(Object()).Get<MissionObject>().Init(item);
  }
}

}  // namespace pallidora
