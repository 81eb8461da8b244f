#pragma once

#include <map>

#include "core/player/decoration_item.h"
#include "foundation/singleton.h"

namespace pallidora {

class TileGround;
enum class ControlState;

enum class DecorationViewState {
  None,
  Create,  // waiting for the tap on the map that puts it down
  Move,    // the current view follows the finger
};

// Keeps a view for every saved decoration, and leads the player through placing, moving and putting them back.
class DecorationViewManager final : public Singleton<DecorationViewManager> {
 public:
  // Placing.
  void OnDrawDecoration(int itemID);
  void PutDecorationObject(float x, float y, float z);
  void DirectDrawDecoration(int itemID, float x, float y, float z);
  void SetToEditMode(SceneObject& target);
  void OnConfirmSetDecoration();
  void OnCancleSetDecoration();
  void OnRecycleDecoration();
  void ResumeControlState();
  bool IsArranging() const;
  // A finger takes hold of the current view, or lets go of it.
  void SetDragging(bool isDragging);

  void OnRemoveRecycle(SceneObject& garbage);
  // `key` may be one that is not saved, or none: the statue has no record.
  void ReviveDecoration(TileGround& tile, const DecorationKey& key, int monsterID, int monsterViewIndex);

  // The record's item has changed, so its view is to be made anew.
  void ForceUpdate(const DecorationKey& key);
  void SetDecorationViewDirty() { DecorationDirtyFlag = true; }
  void EditDecorationCollider(bool isActive);
  void SetMoaiView(bool isShow) { MoaiView->SetActive(isShow); }
  SceneObject* ViewOf(const DecorationKey& key) const;

  void Bind(TemplateBinder& bind) override;

  DecorationViewState decorationState = DecorationViewState::None;
  Handle<SceneObject> currentDecoration;

  // For the decoration panel: whether its buttons are to show, and at which view.
  Signal<bool, SceneObject*> ButtonStateChanged;

 private:
  void Start() override;
  void Update() override;
  void OnControlStateChanged(ControlState state);

  void YesForDecoration();
  void EnterMode(ControlState mode);
  void OpenPanel();
  void DropChanges();
  void SyncViews();
  SceneObject& CreateView(int itemID, Vec3 position, bool isRubbish);
  DecorationKey KeyOf(const SceneObject& view) const;

  std::map<DecorationKey, Handle<SceneObject>> objectList;
  int CurrentDecorationID = 0;
  DecorationKey EditObjectKey;
  bool DecorationDirtyFlag = false;
  bool collidersAreOn = true;
  Handle<SceneObject> MoaiView;
};

}  // namespace pallidora
