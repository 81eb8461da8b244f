/*
 * Runs photo mode from aiming to the finished card. SnapShot locks further shots and starts
 * TakePhoto, which captures the screen as JPEG bytes, flashes and shows the signed card;
 * OnClickRetake unlocks it again. The bytes stay in memory until KeepPhoto stores them, which
 * CloseUI triggers. The creature in focus can change or vanish at any time, so Capture copies it
 * into photographed, and signing, saving and the gallery use that copy.
 */
#include "services/photo/ui_camera_layout_controllr.h"
#include "map/audio/audio_manager.h"
#include "map/camera/move_camera.h"
#include "map/cloud/cloud_manager.h"

#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/blur.h"
#include "engine/widgets/canvas.h"
#include "engine/world/camera.h"
#include "foundation/saturate.h"
#include "services/photo/encyclopaedia_panel.h"
#include "services/photo/photo_files.h"
#include "services/photo/photo_share.h"
#include "services/photo/snap_shot_effect.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

// The fade takes 25 waits of 0.02 seconds, about half a second. Progress is not a fraction of one:
// it ends at 25 * 0.08 = 2, which brings the blur to 4 * 2 = 8.
constexpr int kFadePasses = 25;
constexpr float kFadePassSeconds = 0.02f;
constexpr float kFadePerPass = 0.08f;
constexpr float kShadeAlpha = 0.5f;
constexpr float kBlurPerFade = 4;

constexpr float kCloudChance = 0.05f;
constexpr float kCloudScatter = 2;
constexpr float kCloudFlightSeconds = 0.2f;

constexpr float kSecondsBeforeFlash = 0.5f;
constexpr float kSecondsBeforeCard = 0.2f;

// The screen without the banner or the flying rewards that may be passing over it.
Bitmap CaptureWithoutEffects() {
  Engine& engine = Engine::Current();
  UI().EffectLayer().SetAlpha(0);
  // The capture needs a frame drawn without the effect layer. The second draw puts the layer back
  // on screen, so the bare frame does not linger.
  engine.Draw();
  Bitmap screen = engine.CaptureScreen();
  UI().EffectLayer().SetAlpha(1);
  engine.Draw();
  return screen;
}

}  // namespace

PALLIDORA_COMPONENT(UICameraLayoutControllr);

void UICameraLayoutControllr::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind.Required("picGridSprite", picGridSprite);
  bind("SharePanel", SharePanel);
  bind("SnapshotButton", SnapshotButton);
  bind("Background", Background);
  bind("CameraBackground", CameraBackground);
  bind("IllustrationButton", IllustrationButton);
  bind("HasTarget", HasTarget);
  bind.Action("SnapShot", &UICameraLayoutControllr::SnapShot);
  bind.Action("OnClickClose", &UICameraLayoutControllr::OnClickClose);
  bind.Action("OnClickRetake", &UICameraLayoutControllr::OnClickRetake);
  bind.Action("OnClickGallery", &UICameraLayoutControllr::OnClickGallery);
  bind.Action("onClickShareInstagram", &UICameraLayoutControllr::onClickShareInstagram);
}

bool UICameraLayoutControllr::OpenUI() {
  _StayTimer = autoSnapTimer = 0;
  // Without bytes KeepPhoto does nothing, so closing before the first shot stores no photo from an
  // earlier visit.
  currentImageByte.clear();
  isKept = isMissionCounted = false;
  CameraTarget = nullptr;
  _selfMonsterData = photographed = nullptr;
  BasicUIController::OpenUI();
  OnClickRetake();
  Run(FadeIn());
  return true;
}

bool UICameraLayoutControllr::CloseUI() {
  // KeepPhoto returns early once the panel is no longer shown, so it has to run before the base
  // class closes it.
  KeepPhoto();
  MoveCamera::Instance()->CancelFocus();
  return BasicUIController::CloseUI();
}

void UICameraLayoutControllr::KeepPhoto() {
  // The order of the tests matters: isKept is set only when the panel is shown and there are bytes
  // to store. Capture resets it, so each new shot can be kept, while the mission advances at most
  // once per opening.
  if (!IsShown() || currentImageByte.empty() || std::exchange(isKept, true)) return;
  SaveImage();
  if (!std::exchange(isMissionCounted, true)) Player::Instance()->UpdateMissionProgress(MissionType::SnapShot);
}

Sequence UICameraLayoutControllr::FadeIn() {
  SetFade(0);
  for (int pass = 1; pass <= kFadePasses; ++pass) {
    co_await Seconds(kFadePassSeconds);
    SetFade(kFadePerPass * static_cast<float>(pass));
  }
}

void UICameraLayoutControllr::SetFade(float progress) {
  for (Widget* widget : Object().AllInChildren<Widget>()) {
    // The widget named BackGround holds a constant shade while the others fade in.
    widget->SetTintAlpha(widget->Object().Name() == "BackGround" ? kShadeAlpha : progress);
  }
  for (Blur* blur : Object().AllInChildren<Blur>()) blur->strength = kBlurPerFade * progress;
}

void UICameraLayoutControllr::Update() {
  _StayTimer += FrameTime();
  // Losing the camera's focus also drops the target, but photographed is untouched, so a picture
  // already taken keeps its creature.
  if (!MoveCamera::Instance()->isFocus()) {
    CameraTarget = nullptr;
    _selfMonsterData = nullptr;
  }
  HasTarget->SetActive(static_cast<bool>(CameraTarget));
  // Zero or less means that no automatic shot is pending. With 0.010 seconds left and a frame of
  // 0.016, the timer falls to -0.006 and fires once; the next frame returns here.
  if (autoSnapTimer <= 0) return;
  autoSnapTimer -= FrameTime();
  if (autoSnapTimer <= 0) SnapShot(true);
}

void UICameraLayoutControllr::SetTarget(SceneObject* target, MonsterRef targetData, bool availableOffset) {
  // From a shot until the retake, a new target is refused, but null still gets through to clear
  // the current one.
  if (beforeSnapshot && target) return;
  CameraTarget = target;
  _selfMonsterData = std::move(targetData);
  if (target) {
    MoveCamera::Instance()->CameraFocus(*target, availableOffset);
  } else {
    MoveCamera::Instance()->CancelFocus();
  }
}

void UICameraLayoutControllr::SnapShot(bool isAuto) {
  // Despite its name, beforeSnapshot is true from the moment a shot starts until OnClickRetake or
  // a new opening. This keeps a second tap or the timer from starting another sequence.
  if (std::exchange(beforeSnapshot, true)) return;
  IllustrationButton->SetActive(static_cast<bool>(CameraTarget));
  Player::Instance()->AdvanceAchievement(AchievementCounter::Photographer);
  Run(TakePhoto(isAuto));
}

// The capture comes at the end of a frame and before the flash, so the flash is not in the
// picture. The card follows 0.5 + 0.2 seconds after the capture.
Sequence UICameraLayoutControllr::TakePhoto(bool isAuto) {
  if (GameController::Instance()->IsInGameplay() && Random::Chance(kCloudChance)) co_await LetCloudPose();
  co_await EndOfFrame{};
  Capture();
  co_await Seconds(kSecondsBeforeFlash);
  UI().playShineEffect();
  AudioManager::Instance()->PlayCameraSoundEffect();
  co_await Seconds(kSecondsBeforeCard);
  ShowCard(isAuto);
  MoveCamera::Instance()->setOffsetAvailable(true);
}

Sequence UICameraLayoutControllr::LetCloudPose() {
  // The cloud is sent to a random spot within 2 units of the camera's centre on each axis. The
  // wait below lasts as long as the flight, so the capture comes after it.
  const Vec2 scatter{Random::Range(-kCloudScatter, kCloudScatter), Random::Range(-kCloudScatter, kCloudScatter)};
  CloudManager& cloud = *CloudManager::Instance();
  cloud.MoveTo(Vec3{Vec2{Camera::Main().Position()} + scatter, CloudManager::kDepth}, kCloudFlightSeconds, true);
  cloud.SetEmotion(CloudEmotion::YeahPose);
  Player::Instance()->AdvanceAchievement(AchievementCounter::Journalist);
  co_await Seconds(kCloudFlightSeconds);
}

void UICameraLayoutControllr::Capture() {
  // The layout size is converted to screen pixels and centred. If it comes to 900 by 900 on a 1080
  // by 1920 display, the corner is (90, 510).
  const Vec2 size = Canvas::ToScreen({width, height});
  const glm::ivec2 corner{(Display::Current().size - size) / 2.f}, pixels{size};
  const Bitmap square = CaptureWithoutEffects().Cropped(corner.x, corner.y, pixels.x, pixels.y);
  currentImageByte = square.EncodeJpeg();
  isKept = false;
  // The card shows what will be stored.
  currentSprite = SpriteLibrary::FromBitmap(Bitmap::Decode(currentImageByte).value_or(square));
  // Taken together with the picture, because the target may be cleared while the card is up.
  photographed = _selfMonsterData;
}

void UICameraLayoutControllr::ShowCard(bool isAuto) {
  ShowShareLayout(true);
  // The card is created on first use and then reused; OnClickRetake only empties and hides it.
  if (!PictureEffectObject) PictureEffectObject = UI().snapEffectPrefab.Instantiate(Object()).Get<SnapShotEffect>();
  PictureEffectObject->Object().SetActive(true);
  PictureEffectObject->SetSnap(currentSprite);
  if (photographed) {
    // An automatic shot is signed as a new species, a manual one with the name alone.
    PictureEffectObject->PlaySignature(*photographed, isAuto);
  } else {
    PictureEffectObject->PlaySignature();
  }
}

void UICameraLayoutControllr::ShowShareLayout(bool isSharing) {
  SharePanel->SetActive(isSharing);
  Background->SetActive(isSharing);
  SnapshotButton->SetActive(!isSharing);
  CameraBackground->SetActive(!isSharing);
}

void UICameraLayoutControllr::SaveImage() const {
  // A photo with a creature joins that species' files and becomes its cover. Any other overwrites
  // the single loose file.
  if (photographed) {
    AddPhoto(Player::Instance()->IllustrationOf(photographed->_MonsterID), currentImageByte);
  } else if (!WritePhoto(LoosePhotoFile(), currentImageByte)) {
    LogWarning("The photo was not kept");
  }
}

Bitmap UICameraLayoutControllr::combineImage(const Bitmap& foreground) const {
  // If the frame cannot be loaded an empty bitmap takes its place, and FramePhoto then has nothing
  // to fill.
  return FramePhoto(SpriteLibrary::Current().LoadBitmap(picGridSprite->path).value_or(Bitmap{}), foreground);
}

void UICameraLayoutControllr::OnClickClose() {
  CloseUI();
  PlayerData& data = Player::Data();
  const bool hasDiscovered = data.AchievementCounter(AchievementCounter::Biologist) > 0;
  // The rating popup is asked for only after the panel has closed, with the Biologist counter
  // above zero, no HasRate and no other popup open.
  if (hasDiscovered && !data.HasRate && UI().CurrentOpenedPopup == UITAG::None) UI().Open(UITAG::Rating);
}

void UICameraLayoutControllr::OnClickRetake() {
  beforeSnapshot = false;
  ShowShareLayout(false);
  currentSprite = nullptr;
  // OpenUI also calls this to reset the layout, when the card may not exist yet.
  if (!PictureEffectObject) return;
  PictureEffectObject->SetSnap(nullptr);
  PictureEffectObject->Object().SetActive(false);
}

void UICameraLayoutControllr::OnClickGallery() {
  // Closing first stores the photo, so it is already the species' cover when the encyclopaedia
  // opens. photographed outlives the close and is reset by the next OpenUI.
  CloseUI();
  if (photographed) UI().Open<EncyclopaediaPanel>(UITAG::IllustrationPanel).SelectTarget(photographed->_MonsterID);
}

void UICameraLayoutControllr::onClickShareInstagram() {
  const std::optional<Bitmap> photo = Bitmap::Decode(currentImageByte);
  // Counted, but announced only by a share from the album or the encyclopaedia.
  if (photo && ShareFramedPicture(combineImage(*photo))) {
    // The counter stops at its maximum instead of overflowing, and it moves only when the framed
    // picture was written.
    AddSaturating(Player::Data().AchievementCounter(AchievementCounter::Anchorperson), 1);
  }
}

}  // namespace pallidora
