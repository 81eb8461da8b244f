/*
 * Keeps objectList in step with the saved decorations, which decide what is to be seen.
 * SetDecorationViewDirty asks for a sync, and the next Update makes the missing views and destroys
 * those whose record is gone. Clearing away a worn-out decoration and turning one into a creature
 * also end records here.
 */
#include "map/decorations/decoration_view_manager.h"

#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/input/collider.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/canvas.h"
#include "foundation/species_ids.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

constexpr float kDiamondChance = 0.25f;
constexpr float kRubbishEnergy = 5000;
constexpr int kRubbishEnergyIcons = 12;

// With a LastTime of 3 days a record expires once more than 72 hours have passed; one without a
// time limit never does. SyncViews asks only when it makes a view, so a view already standing
// keeps its look.
bool HasExpired(const DecorationItem& record) {
  return record.IsTimeLimit && Now() - record.CreateTime > record.LastTime;
}

}  // namespace

PALLIDORA_COMPONENT(DecorationViewManager);

void DecorationViewManager::Bind(TemplateBinder& bind) { bind("MoaiView", MoaiView); }

void DecorationViewManager::Start() {
  GameController* game = GameController::Instance();
  game->ControlStateChanged.Connect(this, &DecorationViewManager::OnControlStateChanged);
  game->GameStateChanged.Connect(this, [this](GameState) { SetDecorationViewDirty(); });
}

void DecorationViewManager::Update() {
  // The flag is cleared first, so a change marked during the sync is handled in the next frame.
  if (std::exchange(DecorationDirtyFlag, false)) SyncViews();
}

void DecorationViewManager::SyncViews() {
  const auto& decorations = Player::Data().Decorations;
  for (const auto& [key, record] : decorations) {
    if (!ViewOf(key)) objectList[key] = CreateView(record.ItemID, {key->x, key->y, key->z}, HasExpired(record));
  }
  // After a move the old key is gone from the records, and its view is destroyed here once the
  // loop above has made the new one.
  std::erase_if(objectList, [&](const auto& entry) {
    const bool isGone = !decorations.contains(entry.first);
    if (isGone && entry.second) entry.second->Destroy();
    return isGone;
  });
}

SceneObject& DecorationViewManager::CreateView(int itemID, Vec3 position, bool isRubbish) {
  const std::string& name = Tables()._ItemTable.at(itemID).PrefabName;
  const Template view(GlobalDefine::DecorationPrefabPath + name + (isRubbish ? "G" : ""));
  SceneObject& object = view.Instantiate(Object(), position);
  // A view made while the colliders are switched off must start switched off as well.
  object.Get<Collider>().SetEnabled(collidersAreOn);
  return object;
}

SceneObject* DecorationViewManager::ViewOf(const DecorationKey& key) const {
  const auto entry = objectList.find(key);
  return entry == objectList.end() ? nullptr : entry->second.Get();
}

DecorationKey DecorationViewManager::KeyOf(const SceneObject& view) const {
  const auto entry = std::ranges::find_if(objectList, [&](const auto& each) { return each.second.Get() == &view; });
  return entry == objectList.end() ? nullptr : entry->first;
}

void DecorationViewManager::ForceUpdate(const DecorationKey& key) {
  if (SceneObject* view = ViewOf(key)) view->Destroy();
  objectList.erase(key);
  SetDecorationViewDirty();
}

void DecorationViewManager::EditDecorationCollider(bool isActive) {
  collidersAreOn = isActive;
  for (Collider* collider : Object().AllInChildren<Collider>()) collider->SetEnabled(isActive);
}

void DecorationViewManager::OnRemoveRecycle(SceneObject& garbage) {
  // A view without an entry earns nothing. Entry and record go together, so no sync brings the
  // rubbish back. The reward is one coin with a chance of 0.25, otherwise 5000 energy shown as 12
  // icons.
  if (const DecorationKey key = KeyOf(garbage)) {
    objectList.erase(key);
    Player::Data().Decorations.erase(key);
    const Vec2 onCanvas = Canvas::FromWorld(garbage.Position());
    if (Random::Chance(kDiamondChance)) {
      UI().PlayCoinEffect(onCanvas, 1);
      Player::Instance()->gainGameCoin(1);
    } else {
      UI().PlayEnergyEffect(onCanvas, kRubbishEnergyIcons);
      Player::Instance()->gainEnergy(kRubbishEnergy);
    }
  }
  garbage.Destroy();
}

void DecorationViewManager::ReviveDecoration(TileGround& tile, const DecorationKey& key, int monsterID,
                                             int monsterViewIndex) {
  const MonsterRef creature = MonsterData::CreateWithID(monsterID, &tile);
  creature->_ViewIndex = monsterViewIndex;
  tile.AddMonster(creature);
  Player::Data().Decorations.erase(key);
  SetDecorationViewDirty();
  if (monsterID == Species::Moai) SetMoaiView(false);
  Player::Instance()->CreaturePlaced.Emit(creature);
  // Saving comes last, so that the save holds the new creature and no longer the decoration.
  Player::Instance()->SaveRecord();
}

}  // namespace pallidora
