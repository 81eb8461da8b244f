#pragma once

#include <vector>

#include "core/creatures/monster_data.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/sprite.h"
#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class SnapShotEffect;

// Photo mode: a viewfinder over the map. The photo is stored when the mode closes, so a retake leaves no file.
class UICameraLayoutControllr final : public BasicUIController {
 public:
  bool OpenUI() override;
  bool CloseUI() override;
  // Stores the photo on screen now, as the game may end before the mode closes; closing then stores it no more.
  // A shot taken after this is a photo of its own.
  void KeepPhoto();

  // Has the camera follow a creature's view; with `availableOffset` the player may pan off it.
  void SetTarget(SceneObject* target, MonsterRef targetData, bool availableOffset);
  void SetSnapCountdown(float countdown) { autoSnapTimer = countdown; }
  void SnapShot(bool isAuto);
  // The photo in the share frame.
  Bitmap combineImage(const Bitmap& foreground) const;

  void Bind(TemplateBinder& bind) override;

  // A photo is being taken or shown, so creatures and the shutter take no taps.
  bool beforeSnapshot = false;
  // Seconds until an automatic shot; 0 when none is due.
  float autoSnapTimer = 0;

 private:
  static constexpr float width = 650, height = 650;

  void Update() override;
  Sequence FadeIn();
  void SetFade(float progress);
  Sequence TakePhoto(bool isAuto);
  Sequence LetCloudPose();
  void Capture();
  void ShowCard(bool isAuto);
  void ShowShareLayout(bool isSharing);
  void SaveImage() const;

  void OnClickClose();
  void OnClickRetake();
  void OnClickGallery();
  void onClickShareInstagram();

  std::vector<std::uint8_t> currentImageByte;  // JPEG
  bool isKept = false;
  // The mission counts one visit to photo mode, however many photos it leaves.
  bool isMissionCounted = false;
  SpriteRef currentSprite;
  // Who is in the photo. The camera may have lost it, or found another, by the time the photo is stored.
  MonsterRef photographed;
  Handle<SceneObject> CameraTarget;
  MonsterRef _selfMonsterData;
  float _StayTimer = 0;

  Handle<SnapShotEffect> PictureEffectObject;
  SpriteRef picGridSprite;
  Handle<SceneObject> SharePanel, SnapshotButton, Background, CameraBackground, IllustrationButton, HasTarget;
};

}  // namespace pallidora
