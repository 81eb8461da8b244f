/*
 * Keeps the creature views on the map in step with the player's records. A single creature placed
 * or removed is handled at once, while wider changes raise flags that Update answers. Adding views
 * starts a settling time, after which EndSettling turns bodies off and restores touch as last
 * requested. _IslandMonsterView and viewsByRecord hold the same views, so whatever adds or drops a
 * view must change both.
 */
#include "map/creatures/monster_view_manager.h"

#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/base/log.h"
#include "engine/templates/template_binder.h"
#include "foundation/species_ids.h"
#include "map/creatures/animal_reaction.h"
#include "map/creatures/monster_view.h"
#include "map/tiles/ice_mountain_view.h"

namespace pallidora {
namespace {

constexpr float kSettleSeconds = 1;
constexpr float kSecondsBetweenBubbles = 1.5f;
constexpr int kViewsPerBubble = 40;

}  // namespace

PALLIDORA_COMPONENT(MonsterViewManager);

void MonsterViewManager::Bind(TemplateBinder& bind) {
  places.Bind(bind);
  bind.Value("show-all", _ShowAllMonsterView);
}

void MonsterViewManager::OnCreate() {
  Player& player = *Player::Instance();
  player.CreaturePlaced.Connect(this, &MonsterViewManager::CreateSearchResultViewByData);
  player.CreatureRemoved.Connect(this, &MonsterViewManager::RemoveMonsterView);
  player.CreaturesChanged.Connect(this, &MonsterViewManager::SetMonsterViewDirty);
  player.CreatureSaddened.Connect(this, [this](MonsterRef creature) { ShowEmotion(creature, EmotionType::Sad); });
  player.CreatureStartled.Connect(this,
                                  [this](MonsterRef creature) { ShowEmotion(creature, EmotionType::ExclamationMark); });
  // The daily gift comes first; its screen gives the taps back.
  GameController::Instance()->DayBegan.Connect(this, [this] { SetMonsterTouchColliderEnable(false); });
  GameController::Instance()->GameStateChanged.Connect(this, [this](GameState state) {
    if (state == GameState::EGS_Gameplay) SetMonsterViewDirty();
  });
}

void MonsterViewManager::Start() {
  // A scene may have no ice mountain; then there is no level to listen to.
  if (IceMountainView* iceMountainView = Scene::Current().Root().FindInChildren<IceMountainView>()) {
    iceMountainView->LevelChanged.Connect(this, &MonsterViewManager::SetIceMountainViewDirty);
  }
}

void MonsterViewManager::Update() {
  // The flag is cleared before the work starts, so one raised during the work is kept for the next
  // frame.
  if (std::exchange(_IsMonsterViewDirty, false)) UpdateMonsterView();
  if (std::exchange(_IsIceMountainViewDirty, false)) PlaceIceCreaturesAgain();
  // UpdateMonsterView only adds views, so this regular clearing is what drops those whose
  // creatures no longer need one, and it frees their anchors. The flag is raised after the check
  // above, so the new views come with the next Update.
  if ((_rebuildViewTimer -= FrameTime()) <= 0) {
    _rebuildViewTimer = kRebuildSeconds;
    RemoveAllViews();
    SetMonsterViewDirty();
  }
  if (_MonsterPositionDirty && (_MonsterPositionTimer += FrameTime()) > kSettleSeconds) EndSettling();
  if ((_monsterEmotionAutoPlayTimer += FrameTime()) > kSecondsBetweenBubbles) {
    _monsterEmotionAutoPlayTimer = 0;
    ShowNeeds();
  }
}

void MonsterViewManager::UpdateMonsterView() {
  // Shuffled, so that it is not always the same creatures who find the anchors taken.
  std::vector<MonsterRef> creatures = Player::Instance()->GetAllMonsterData();
  for (const MonsterRef& creature : GlobalDefine::ShuffleList(creatures)) {
    // A creature without a need is given a view here only if its record says so or the template
    // asks for all of them.
    const bool needsView = creature->_hungry || creature->_homeless || creature->_IsShow || _ShowAllMonsterView;
    if (needsView && !isMonsterViewExist(creature)) CreateMonsterViewByData(creature);
  }
  BeginSettling();
  // Older views join in as well: their bodies are switched on so that newcomers do not settle on
  // top of them, and taps wait until settling ends.
  for (const auto& view : _IslandMonsterView) {
    view->setBodyColliderEnable(true);
    view->setTouchColliderEnable(false);
  }
}

// Makes a view whether or not the creature has a need. Settling starts over even when the view was
// already there.
void MonsterViewManager::CreateSearchResultViewByData(const MonsterRef& data) {
  if (!isMonsterViewExist(data)) CreateMonsterViewByData(data);
  BeginSettling();
}

void MonsterViewManager::CreateMonsterViewByData(const MonsterRef& data) {
  const Template prefab = CreatureCatalogue::Current().View(data->_MonsterID, data->_ViewIndex);
  // The template is empty for an unknown species or look. No view is recorded then, so each later
  // update tries again and logs again.
  if (!prefab) return LogError("ERROR: ID {}monsterview not exist!!", data->_MonsterID);
  MonsterView& view = prefab.Instantiate(Object()).Get<MonsterView>();
  // Must come before the placing, which reads the creature's tile from the record.
  view._monsterData = data;
  places.SetMonsterViewLocation(view);
  _IslandMonsterView.emplace_back(view);
  viewsByRecord[data.get()] = view;
}

void MonsterViewManager::PlaceIceCreaturesAgain() {
  for (const auto& view : _IslandMonsterView) {
    if (view->_monsterLoactionType != EMonsterLocationType::IceMountain) continue;
    view->Object().SetParent(Object());  // Frees its anchor.
    // A creature hidden for want of an anchor gets another chance; if there is still none, the
    // placing hides it again.
    view->Object().SetActive(true);
    places.SetMonsterViewLocation(*view);
  }
}

void MonsterViewManager::RemoveMonsterView(const MonsterRef& data) {
  MonsterView* view = GetMonsterViewByMonsterData(data);
  if (!view) return;
  LogInfo("Remove Monster View");
  // Both collections forget the view before its object is destroyed, so no lookup can find it
  // afterwards.
  viewsByRecord.erase(data.get());
  std::erase(_IslandMonsterView, Handle(view));
  view->Object().Destroy();
}

void MonsterViewManager::RemoveAllViews() {
  viewsByRecord.clear();
  // The list is emptied before the first view is destroyed, so code that runs during the
  // destruction finds no views in it.
  for (const auto& view : std::exchange(_IslandMonsterView, {})) view->Object().Destroy();
}

void MonsterViewManager::ShowAllViewInTile(const TileGround& tile) {
  for (const MonsterRef& creature : tile.GetMonsterData()) CreateSearchResultViewByData(creature);
}

void MonsterViewManager::RemoveAllViewInTile(const TileGround& tile) {
  for (const MonsterRef& creature : tile.GetMonsterData()) RemoveMonsterView(creature);
}

void MonsterViewManager::SwitchViewInAllTile() {
  if (Player::Data().isAnimalOn) {
    for (const TileGround* tile : Player::Instance()->GetAllTileGround()) ShowAllViewInTile(*tile);
  } else {
    // Switching off does not leave the map bare: the update that follows brings back the creatures
    // that qualify for a view by themselves.
    RemoveAllViews();
    SetMonsterViewDirty();
  }
}

void MonsterViewManager::SetMonsterTouchColliderEnable(bool enable) {
  _IsMonsterTouchColliderEnable = enable;
  // While creatures settle the wish is only stored, and EndSettling applies it.
  if (_MonsterPositionDirty) return;
  for (const auto& view : _IslandMonsterView) view->setTouchColliderEnable(enable);
}

void MonsterViewManager::ShowEmotion(const MonsterRef& data, EmotionType type) const {
  if (const MonsterView* view = GetMonsterViewByMonsterData(data)) view->Reaction().ShowEmotion(type);
}

// Each call starts the second anew: creatures placed at 0 and at 0.8 seconds settle together,
// shortly after 1.8.
void MonsterViewManager::BeginSettling() {
  _MonsterPositionDirty = true;
  _MonsterPositionTimer = 0;
}

void MonsterViewManager::EndSettling() {
  _MonsterPositionDirty = false;
  for (const auto& view : _IslandMonsterView) {
    // A view still in its own first 3 seconds only notes these settings: until then its body stays
    // on and it takes no taps.
    view->setTouchColliderEnable(_IsMonsterTouchColliderEnable);
    view->setBodyColliderEnable(false);
  }
}

void MonsterViewManager::ShowNeeds() {
  // One bubble, and one more for every full 40 views: 39 views allow 1, 40 allow 2, 100 allow 3. A
  // creature whose bubble is still up uses a share as well.
  int budget = static_cast<int>(_IslandMonsterView.size()) / kViewsPerBubble + 1;
  for (const auto& view : GlobalDefine::ShuffleList(_IslandMonsterView)) {
    const std::optional<EmotionType> need = AnimalReaction::NeedOf(*view->_monsterData);
    if (!need) continue;
    view->Reaction().ShowEmotion(*need);
    if (--budget == 0) return;
  }
}

// Looks up the record's address, so two creatures of one species are told apart. Null means the
// creature has no view at present.
MonsterView* MonsterViewManager::GetMonsterViewByMonsterData(const MonsterRef& data) const {
  const auto place = viewsByRecord.find(data.get());
  return place == viewsByRecord.end() ? nullptr : place->second.Get();
}

// Compares species and look, not the record, so any creature of the same kind and look counts.
bool MonsterViewManager::isMonsterExist(const MonsterRef& data) const {
  return std::ranges::any_of(_IslandMonsterView, [&](const auto& view) {
    return view->_monsterData->_MonsterID == data->_MonsterID && view->_monsterData->_ViewIndex == data->_ViewIndex;
  });
}

// Walks the list from its end and ignores depth. A view exactly at the distance is left out, while
// hidden ones are counted.
std::vector<MonsterView*> MonsterViewManager::MonsterOnArea(Vec2 center, float distance) const {
  std::vector<MonsterView*> near;
  for (auto view = _IslandMonsterView.rbegin(); view != _IslandMonsterView.rend(); ++view) {
    if (glm::distance(Vec2{(*view)->Object().Position()}, center) < distance) near.push_back(view->Get());
  }
  return near;
}

int MonsterViewManager::GetMonsterViewCountByID(int ID) const {
  return static_cast<int>(
      std::ranges::count(_IslandMonsterView, ID, [](const auto& view) { return view->_monsterData->_MonsterID; }));
}

MonsterView* MonsterViewManager::GetNearMonsterView(int ID, int x, int y) const {
  const auto place = std::ranges::find_if(_IslandMonsterView, [&](const auto& view) {
    // Exactly 1, so creatures nearer or farther do not match; of several that do, the first in the
    // list is returned.
    return view->_monsterData->_MonsterID == ID && view->_monsterData->_Parent->DistanceTo(x, y) == 1;
  });
  return place == _IslandMonsterView.end() ? nullptr : place->Get();
}

// For any species but Moai the answer is the origin, which callers must not take for a real place.
Vec3 MonsterViewManager::GetWorldMapMonsterPos(int monID) const {
  return monID == Species::Moai ? places.MoaiPlace() : Vec3{0, 0, 0};
}

}  // namespace pallidora
