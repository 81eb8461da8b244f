/*
 * Leads a decoration from the bag onto the map, or from one place to another, and back again. A
 * question or a direct call enters the placing mode, a tap makes an unconfirmed view, and confirm,
 * cancel or recycle ends the work through ResumeControlState. EditObjectKey belongs to the editing
 * of a saved decoration, and it decides whether a dropped view goes back to its place or is
 * destroyed.
 */
#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "foundation/text/localize.h"
#include "map/camera/move_camera.h"
#include "map/decorations/decoration_view_manager.h"
#include "map/map_tools.h"
#include "ui/framework/text_pop_up.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

using enum ControlState;

ControlState Mode() { return GameController::Instance()->CurrentControlState(); }

DecorationKey KeyAt(Vec3 position) { return std::make_shared<CustomVector3>(position.x, position.y, position.z); }

}  // namespace

bool DecorationViewManager::IsArranging() const {
  return Mode() == ECS_DecorationObject || Mode() == ECS_DecorationEdit;
}

void DecorationViewManager::OnDrawDecoration(int itemID) {
  CurrentDecorationID = itemID;
  AskQuestion(Localize(Text::DecorationHint), {this, &DecorationViewManager::YesForDecoration});
}

void DecorationViewManager::YesForDecoration() {
  EnterMode(ECS_DecorationObject);
  decorationState = DecorationViewState::Create;
}

void DecorationViewManager::EnterMode(ControlState mode) {
  GameController::Instance()->SetCurrentControlState(mode);
  AimAtTiles();
}

void DecorationViewManager::PutDecorationObject(float x, float y, float z) {
  currentDecoration = CreateView(CurrentDecorationID, {x, y, z}, false);
  decorationState = DecorationViewState::None;
  OpenPanel();
}

void DecorationViewManager::DirectDrawDecoration(int itemID, float x, float y, float z) {
  // An unconfirmed new view is thrown away, but a move in progress is kept as if confirmed.
  if (Mode() == ECS_DecorationObject) OnCancleSetDecoration();
  if (Mode() == ECS_DecorationEdit) OnConfirmSetDecoration();
  // Either call above ends in DropChanges, which sets the id to 0, so the new id can be stored
  // only after them.
  CurrentDecorationID = itemID;
  EnterMode(ECS_DecorationObject);
  PutDecorationObject(x, y, z);
}

void DecorationViewManager::SetToEditMode(SceneObject& target) {
  EnterMode(ECS_DecorationEdit);
  currentDecoration = target;
  EditObjectKey = KeyOf(target);
  OpenPanel();
}

// Until the panel is open, the rain button stays as the way out.
void DecorationViewManager::OpenPanel() {
  UI().HideHomeScreen(true, true, true);
  UI().Open(UITAG::DecorationPanel);
  ButtonStateChanged.Emit(true, currentDecoration.Get());
}

void DecorationViewManager::SetDragging(bool isDragging) {
  decorationState = isDragging ? DecorationViewState::Move : DecorationViewState::None;
  MoveCamera::Instance()->StopControl = isDragging;
  ButtonStateChanged.Emit(!isDragging, currentDecoration.Get());
}

void DecorationViewManager::OnConfirmSetDecoration() {
  auto& decorations = Player::Data().Decorations;
  // Taking the view out of currentDecoration keeps DropChanges from destroying it or moving it
  // back. Without a view, as before the tap, nothing is saved.
  SceneObject* view = std::exchange(currentDecoration, nullptr).Get();
  const DecorationKey key = view ? KeyAt(view->Position()) : nullptr;
  if (view && Mode() == ECS_DecorationObject) {
    const int days = Tables()._ItemTable.at(CurrentDecorationID).PrefabLastingDay;
    // The record is written before the bag changes, so the bag's save holds both sides of the
    // exchange. An item with 0 days gets no time limit.
    decorations[key] = {CurrentDecorationID, *key, std::chrono::days{days}, Now(), days > 0};
    // With the view stored under the record's own key, SyncViews finds it and makes no second one.
    objectList[key] = view;
    ItemBagManager::Instance()->UpdateBag(CurrentDecorationID, -1);
  } else if (view && decorations.contains(EditObjectKey)) {
    // A copy, since erasing ends the stored record. After a move the old view is still in
    // objectList; SyncViews destroys it and makes one at the new key.
    DecorationItem record = decorations.at(EditObjectKey);
    record.Coordinate = *key;
    decorations.erase(EditObjectKey);
    decorations[key] = record;
  }
  SetDecorationViewDirty();
  ResumeControlState();
}

void DecorationViewManager::OnCancleSetDecoration() { ResumeControlState(); }

void DecorationViewManager::OnRecycleDecoration() {
  auto& decorations = Player::Data().Decorations;
  if (decorations.contains(EditObjectKey)) {
    const int itemID = decorations.at(EditObjectKey).ItemID;
    // The record goes first: the bag saves, and no save may hold the decoration twice.
    decorations.erase(EditObjectKey);
    ItemBagManager::Instance()->UpdateBag(itemID, 1);
    SetDecorationViewDirty();
  }
  ResumeControlState();
}

void DecorationViewManager::ResumeControlState() {
  // Changes are dropped first, so if leaving the tool changes the control state,
  // OnControlStateChanged finds nothing pending and returns at once.
  DropChanges();
  if (IsArranging()) LeaveMapTool();
}

// A new view that was not confirmed goes; one that was moved returns to its saved place.
void DecorationViewManager::DropChanges() {
  // Without this the camera's StopControl would stay set after the drag is over.
  if (decorationState == DecorationViewState::Move) SetDragging(false);
  if (currentDecoration && EditObjectKey) {
    currentDecoration->SetPosition(Vec3{EditObjectKey->x, EditObjectKey->y, EditObjectKey->z});
  } else if (currentDecoration) {
    currentDecoration->Destroy();
  }
  currentDecoration = nullptr;
  EditObjectKey = nullptr;
  CurrentDecorationID = 0;
  decorationState = DecorationViewState::None;
}

// Something else, such as a ship's screen, has taken the map over.
void DecorationViewManager::OnControlStateChanged(ControlState) {
  // The Create state without a view still counts as pending, so a placing broken off before the
  // tap is cleaned up too.
  if (IsArranging() || (!currentDecoration && decorationState == DecorationViewState::None)) return;
  DropChanges();
  UI().CloseIfShown(UITAG::DecorationPanel);
  PutMapToolAway();
}

}  // namespace pallidora
