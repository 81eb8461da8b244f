/*
 * Joins a paged grid of species icons to an info panel that shows one species at a time.
 * IconClicked passes its number straight to setInfoPanelByID, which is public, so taps and outside
 * callers share one entry point. Pages have their own built flags, and the icons and the group
 * camera have templates held next to them. When the component is disabled, the group camera is
 * destroyed with it.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/sprite.h"
#include "engine/templates/template.h"
#include "services/photo/encyclopaedia_panel.h"

namespace pallidora {

// Names are enough here, since these classes are held through Handle or passed by reference; code
// that uses their members must include their headers.
class Animator;
class GroupPhotoCamera;
class Image;
class Label;
class ProgressBar;
class SkinIllustration;
class UIIllustrationIcon;
class UIPageView;
struct MonsterTableData;

// The encyclopaedia: every species on pages of icons, and beside them what is known of the selected one.
class UIIllustration final : public EncyclopaediaPanel {
 public:
  static constexpr int IconPerPage = 12;

  bool OpenUI() override;
  void SelectTarget(int ID) override;
  void reloadPic() override;
  void setInfoPanelByID(int id);

  void Bind(TemplateBinder& bind) override;

 private:
  // Wider than tall by 8 to 5, since 1920 / 240 = 8 and 1200 / 240 = 5.
  static constexpr PixelSize GroupPicture{1920, 1200};

  void OnEnable() override;
  void OnDisable() override { DestroyGroupCamera(); }
  void Update() override;

  void BuildIcons();
  void BuildPage(int page);
  void BuildPagesAround(int page);
  void BuildNextPage();
  void UpdateIcons();
  void MarkSelected(int id);
  void SetInfoEmpty();
  void ShowNeeds(const MonsterTableData& species);
  Sequence TakeGroupPhoto();
  void DestroyGroupCamera();

  void IconClicked(int monID) { setInfoPanelByID(monID); }
  void onClickClose() { CloseUI(); }
  void onClickUIAlbum();
  void OnClickSkinPanel();
  void OnClickSpecialIcon();
  void GroupShot();

  // A sorted map, so walking it goes by rising key, whatever order the icons were added in.
  std::map<int, Handle<UIIllustrationIcon>> _icons;
  std::vector<bool> isPageBuilt;
  int selectedSpecies = 0;
  bool isInit = false;
  int currentInfoMonster = 0;
  Handle<GroupPhotoCamera> GroupCameraObject;
  float _StayTimer = 0;

  Handle<UIPageView> pageview;
  Template IllustrationIconObject, GroupCameraPrefab;
  Handle<ProgressBar> progress;
  Handle<Label> progressText, Number, Name, Height, Food;
  Handle<Image> Picture, HeightIcon;
  Handle<SceneObject> infoPanel, PicturePanel, EmptyPicturePanel, EmptyPanel, SkinButton, SkinButtonDot, Special;
  // In the order of Habitat::All.
  std::vector<Handle<SceneObject>> habitatIcons;
  Handle<SkinIllustration> SkinPanel;
  Handle<Animator> InfoPanelAnimator;
  SpriteRef TerrainHeightSprite, UnderSeaTerrainHeightSprite;
};

}  // namespace pallidora
