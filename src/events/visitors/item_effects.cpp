/*
 * Plays the effects of items used on tiles and applies what they do to the data. The cleaner and
 * DNA effects do their work within the call; the meteor and the poison run on as sequences, which
 * hold a plain pointer to the tile, so the tile has to outlive them.
 */
#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "events/visitors/event_view_manager.h"
#include "foundation/item_ids.h"
#include "map/audio/audio_manager.h"
#include "map/camera/move_camera.h"
#include "map/map_tools.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

constexpr float kMeteorViewSize = 8;
constexpr float kMeteorFocusSeconds = 2;
constexpr float kSecondsBeforeStone = 0.4f;
constexpr Vec2 kStoneStart{10, 10};
constexpr float kFallSeconds = 0.75f;
constexpr float kShakeAmount = 0.2f;
constexpr float kShakeSeconds = 2;
constexpr float kSecondsBeforeFires = 0.05f;
constexpr int kMostFiresOnTile = 3;
constexpr float kFireScatter = 0.5f;
constexpr float kFireDepthLead = 0.5f;
constexpr float kBlazeSeconds = 1;
constexpr float kSecondsPerDyingFire = 0.1f;
constexpr float kSecondsAfterFires = 0.2f;

constexpr float kPoisonViewSize = 5;
constexpr float kPoisonSeconds = 1.5f;

// The tool is put away only if it is still in hand: a strike lasts for seconds, and by then the
// player may have picked another.
void EndTool(ControlState tool) {
  GameController& game = *GameController::Instance();
  if (game.CurrentControlState() == tool) game.SetCurrentControlState(ControlState::ECS_None);
}

}  // namespace

void EventViewManager::onPerformMeteorEffect(TileGround& tile) {
  Run(StrikeWithMeteor(&tile));
  AudioManager::Instance()->PlayMeteorSoundEffect();
}

Sequence EventViewManager::StrikeWithMeteor(TileGround* tile) {
  MoveCamera::Instance()->CameraFocus(tile->Object(), kMeteorViewSize, kMeteorFocusSeconds);
  co_await Seconds(kSecondsBeforeStone);

  const Vec2 crater = tile->Object().Position();
  const Handle<SceneObject> stone = _StonePrefab.Instantiate(Object(), {crater, 0});
  // The offset shrinks with the time left: (10, 10) at first, (5, 5) at half time. The first
  // position is set before any wait, so the stone is not seen at the crater beforehand.
  for (float left = kFallSeconds; left > 0; left -= FrameTime()) {
    stone->SetPosition(crater + kStoneStart * (left / kFallSeconds));
    co_await NextFrame{};
  }
  // The loop ends without drawing the last step, so the stone is put on the spot here.
  stone->SetPosition(crater);
  UI().playShineEffect();
  MoveCamera::Instance()->ShakeCamera(kShakeAmount, kShakeSeconds, /*smooth=*/true);
  // The data changes at the impact, some 1.15 seconds in, and not when the item is used.
  Player::Instance()->_EventManager.AddMeteorEvent(tile->_CoorX, tile->_CoorY);
  co_await Seconds(kSecondsBeforeFires);

  stone->Destroy();
  std::vector<Handle<SceneObject>> fires = LightFires(*tile);
  co_await Seconds(kBlazeSeconds);
  for (const Handle<SceneObject>& fire : GlobalDefine::ShuffleList(fires)) {
    fire->Destroy();
    co_await Seconds(kSecondsPerDyingFire);
  }
  co_await Seconds(kSecondsAfterFires);
  EndTool(ControlState::ECS_ControlMeteor);
}

std::vector<Handle<SceneObject>> EventViewManager::LightFires(const TileGround& struck) {
  std::vector<Handle<SceneObject>> fires;
  for (const TileGround* tile :
       Player::Instance()->GetTileAreaByCoordinate(struck._CoorX, struck._CoorY, EventManager::kMeteorReach)) {
    int firesOnTile = 0;
    // The limit is drawn anew after each fire: one per tile is certain, and a further one gets
    // less likely each time.
    do {
      const Vec2 scatter{Random::Range(-kFireScatter, kFireScatter), Random::Range(-kFireScatter, kFireScatter)};
      const Vec2 place = Vec2{tile->Object().Position()} + scatter;
      // Takes the flames in turn across all tiles: with three templates, the fourth fire uses the
      // first again. The list must not be empty.
      const Template& flame = _FirePrefabs[fires.size() % _FirePrefabs.size()];
      fires.emplace_back(flame.Instantiate(Object(), {place, place.y - kFireDepthLead}));
    } while (++firesOnTile < Random::Between(1, kMostFiresOnTile));
  }
  return fires;
}

void EventViewManager::onPerformCleanerEffect(TileGround& tile) {
  for (TileGround* washed : Player::Instance()->GetTileAreaByCoordinate(tile._CoorX, tile._CoorY, 1)) {
    // Adds the opposite of what is there, so a tile at 3 gets -3.
    washed->AddToxic(-washed->_TileGroundData._Toxic);
  }
  Place(_CleanerPrefab, tile.Object().Position());
  EndTool(ControlState::ECS_ControlCleaner);
}

void EventViewManager::onPerformPosionEffect(TileGround& tile, SceneObject& target, MonsterRef data) {
  Place(_PosionPrefab, target.Position());
  MoveCamera::Instance()->CameraFocus(target, kPoisonViewSize, kPoisonSeconds);
  PutMapToolAway();
  EndTool(ControlState::ECS_Poison);
  Run(LetPoisonWork(&tile, std::move(data)));
}

Sequence EventViewManager::LetPoisonWork(TileGround* tile, MonsterRef creature) {
  co_await Seconds(kPoisonSeconds);
  ItemBagManager& bag = *ItemBagManager::Instance();
  // The creature may have left the tile during the wait, and another use may have taken the last
  // poison. In either case nothing is changed and no item is used up.
  const bool isStillThere = std::ranges::count(tile->GetMonsterData(), creature) > 0;
  if (!isStillThere || bag.CheckItemQuantity(Item::Poison) <= 0) co_return;
  tile->AddToxic(1);
  creature->Die();
  bag.UpdateBag(Item::Poison, -1);
}

void EventViewManager::onPerformDNAStoreEffect(const SceneObject& target) { Place(_DNAStorePrefab, target.Position()); }

void EventViewManager::onPerformDNARecoverEffect(const SceneObject& target) {
  Place(_DNARecoverPrefab, target.Position());
}

}  // namespace pallidora
