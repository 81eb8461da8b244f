/*
 * Runs the encyclopaedia: pages of species icons, an info panel for the chosen one, and the group
 * photo. Icon pages are filled bit by bit, so _icons holds just the species built up to now, and
 * state and selection are applied again as each page is built. A tap or SelectTarget leads to
 * setInfoPanelByID, which sets currentInfoMonster, and the album, the skin panel, the special
 * condition and reloadPic all work on that id.
 */
#include "ui/screens/encyclopaedia/ui_illustration.h"

#include "core/player/player.h"
#include "engine/animation/animator.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "foundation/text/localize.h"
#include "foundation/text/text_ids.h"
#include "services/photo/group_photo_camera.h"
#include "services/photo/photo_files.h"
#include "services/photo/photo_share.h"
#include "services/photo/ui_album.h"
#include "ui/framework/text_pop_up.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_page_view.h"
#include "ui/screens/encyclopaedia/habitats.h"
#include "ui/screens/encyclopaedia/skin_illustration.h"
#include "ui/screens/encyclopaedia/ui_illustration_icon.h"

namespace pallidora {
namespace {

constexpr int kMostFullSizeHabitats = 4;
constexpr float kSecondsBeforeGroupPhoto = 0.1f;
constexpr float kSecondsAfterGroupPhoto = 0.2f;

// Heights below the sea are negative while the ground table is asked for positive ids, so the sign
// is dropped here and ShowNeeds tells it by the icon.
int MetresOf(int height) { return Tables().GetGroundTableByID(std::abs(height)).displayHeight; }

}  // namespace

PALLIDORA_COMPONENT(UIIllustration);

void UIIllustration::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("pageview", pageview);
  bind("IllustrationIconObject", IllustrationIconObject);
  bind("GroupCameraPrefab", GroupCameraPrefab);
  bind("progress", progress);
  bind("progressText", progressText);
  bind("infoPanel", infoPanel);
  // The panel is bound twice, once to show or hide it and once for its animator.
  bind("infoPanel", InfoPanelAnimator);
  bind("PicturePanel", PicturePanel);
  bind("EmptyPicturePanel", EmptyPicturePanel);
  bind("EmptyPanel", EmptyPanel);
  bind("Picture", Picture);
  bind("Number", Number);
  bind("Name", Name);
  bind("HeightIcon", HeightIcon);
  bind("Height", Height);
  bind("Food", Food);
  bind("SkinButton", SkinButton);
  bind("SkinButtonDot", SkinButtonDot);
  bind("SkinPanel", SkinPanel);
  bind("Special", Special);
  // One icon for each habitat, added in table order, which ShowNeeds relies on to match them by
  // index.
  for (const Habitat& habitat : Habitat::All()) bind(habitat.name, habitatIcons.emplace_back());
  bind.Required("TerrainHeightSprite", TerrainHeightSprite);
  bind.Required("UnderSeaTerrainHeightSprite", UnderSeaTerrainHeightSprite);
  bind.Action("onClickClose", &UIIllustration::onClickClose);
  bind.Action("onClickUIAlbum", &UIIllustration::onClickUIAlbum);
  bind.Action("OnClickSkinPanel", &UIIllustration::OnClickSkinPanel);
  bind.Action("OnClickSpecialIcon", &UIIllustration::OnClickSpecialIcon);
  bind.Action("GroupShot", &UIIllustration::GroupShot);
}

bool UIIllustration::OpenUI() {
  BasicUIController::OpenUI();
  if (!std::exchange(isInit, true)) BuildIcons();
  SetInfoEmpty();
  UpdateIcons();
  _StayTimer = 0;
  return true;
}

// Skins left open over the screen would belong to a species that is no longer chosen.
void UIIllustration::OnEnable() { SkinPanel->Close(); }

void UIIllustration::Update() {
  _StayTimer += FrameTime();
  // The pages beside the current one come first, so that turning a page finds its icons there.
  // BuildNextPage then adds at most one more page a frame.
  BuildPagesAround(pageview->CurrentPage());
  BuildNextPage();
}

// Only the page in view and its neighbours are filled at the first opening; the others follow one a frame.
void UIIllustration::BuildIcons() {
  pageview->SetMaxPage(UIPageView::PagesFor(Tables().GetMonsterTableSize(), IconPerPage));
  isPageBuilt.assign(pageview->PageCount(), false);
  BuildPagesAround(pageview->CurrentPage());
}

void UIIllustration::BuildPagesAround(int page) {
  // On the first or last page a neighbour falls outside the range, and BuildPage turns it away.
  for (const int near : {page, page - 1, page + 1}) BuildPage(near);
}

void UIIllustration::BuildNextPage() {
  const auto unbuilt = std::ranges::find(isPageBuilt, false);
  // The lowest page not yet built is next; once all are built this finds nothing and does nothing.
  if (unbuilt != isPageBuilt.end()) BuildPage(static_cast<int>(unbuilt - isPageBuilt.begin()));
}

void UIIllustration::BuildPage(int page) {
  // This check makes repeated calls harmless, as Update asks for the same pages every frame.
  if (page < 0 || page >= std::ssize(isPageBuilt) || isPageBuilt[page]) return;
  isPageBuilt[page] = true;
  Player& player = *Player::Instance();
  for (int count = 0; const MonsterTableData& species : Tables()._MonsterTable) {
    // A species belongs to the page given by its position in the table, not by its id.
    if (count++ / IconPerPage != page) continue;
    SceneObject& button = IllustrationIconObject.Instantiate(pageview->Page(page));
    button.SetName(fmt::format("species{}", species.id));
    button.Get<Button>().Clicked.Connect(this, [this, id = species.id] { IconClicked(id); });
    UIIllustrationIcon& icon = *button.FindInChildren<UIIllustrationIcon>();
    _icons[species.id] = icon;
    icon.SetMonsterByID(species.id, 0);
    icon.SetMonsterState(player.IllustrationOf(species.id).GetCompositeState());
    // A species can be chosen before its page exists, and its mark is then set here.
    icon.SetSelected(species.id == selectedSpecies);
  }
}

void UIIllustration::UpdateIcons() {
  Player& player = *Player::Instance();
  // Pages that are not built yet are left out, as BuildPage reads the current state itself.
  for (const auto& [id, icon] : _icons) icon->SetMonsterState(player.IllustrationOf(id).GetCompositeState());
  const int discovered = player.CountDiscoveredSpecies();
  const int species = Tables().GetMonsterTableSize();
  progress->SetProgress(static_cast<float>(discovered) / static_cast<float>(species));
  progressText->SetText(fmt::format("{} / {}", discovered, species));
}

void UIIllustration::MarkSelected(int id) {
  // The choice is kept apart from the icons for the sake of pages built later.
  selectedSpecies = id;
  for (const auto& [species, icon] : _icons) icon->SetSelected(species == id);
}

void UIIllustration::SetInfoEmpty() {
  infoPanel->SetActive(false);
  SkinButton->SetActive(false);
  EmptyPanel->SetActive(true);
  // An id of 0 stands for no choice, so every icon loses its mark.
  MarkSelected(0);
}

void UIIllustration::SelectTarget(int ID) {
  if (!Tables()._MonsterTable.contains(ID)) return;
  // The page is worked out from the id, while BuildPage goes by position. The two agree as long as
  // ids run from 1 without gaps in table order: the id IconPerPage is the last on page 0, and the
  // next one opens page 1.
  pageview->JumpToPage((ID - 1) / IconPerPage);
  // Built at once, so the target's icon is there without waiting for the next Update.
  BuildPagesAround(pageview->CurrentPage());
  setInfoPanelByID(ID);
}

void UIIllustration::setInfoPanelByID(int id) {
  const MonsterTableData* species = Tables()._MonsterTable.Find(id);
  if (!species) return;
  // Set before reloadPic below, which reads it to find the photo.
  currentInfoMonster = id;
  MarkSelected(id);

  const MonsterIllustrationData& entry = Player::Instance()->IllustrationOf(id);
  const MonsterState state = entry.GetCompositeState();
  // An extinct species was once discovered, so it keeps its name and picture. In the other states
  // the panel shows the empty picture and no name, but still gives the number and the needs.
  const bool isKnown = state == MonsterState::Discover || state == MonsterState::Extinct;
  infoPanel->SetActive(true);
  PicturePanel->SetActive(isKnown);
  EmptyPicturePanel->SetActive(!isKnown);
  EmptyPanel->SetActive(false);
  SkinButton->SetActive(true);
  // The dot calls attention to a look that has appeared but is not yet discovered, and is held
  // back until the species itself is discovered.
  SkinButtonDot->SetActive(state == MonsterState::Discover && entry.HasLookIn(MonsterState::Appear));
  if (isKnown) reloadPic();
  Number->SetText(fmt::format("# {:02}", id));
  Name->SetText(isKnown ? Localize(Text::CreatureName(id)) : "");
  Name->Object().SetActive(isKnown);
  ShowNeeds(*species);
}

void UIIllustration::ShowNeeds(const MonsterTableData& species) {
  // The lower bound alone picks the icon, so a range that starts under the sea and ends on land
  // shows the undersea one.
  HeightIcon->SetSprite(species.HeightLowerBound < 0 ? UnderSeaTerrainHeightSprite : TerrainHeightSprite);
  Height->SetText(fmt::format("{}-{}", MetresOf(species.HeightLowerBound), MetresOf(species.HeightUpperBound)));
  Food->SetText(fmt::format("{:02}", species.Food));

  Special->SetActive(species.SpecialCondition != 0);
  // The special condition takes up a place among the icons, so it counts with the habitats. Four
  // habitats alone keep the normal panel; with a special condition they make 5, and the panel
  // turns long.
  int shown = Special->IsActive() ? 1 : 0;
  for (size_t i = 0; i < habitatIcons.size(); ++i) {
    habitatIcons[i]->SetActive(Habitat::All()[i].Suits(species));
    if (habitatIcons[i]->IsActive()) ++shown;
  }
  InfoPanelAnimator->SetBool("Long", shown > kMostFullSizeHabitats);
}

void UIIllustration::reloadPic() {
  if (!Tables()._MonsterTable.contains(currentInfoMonster)) return;
  // The cover is the photo chosen for this species, and its index picks the file.
  const int cover = Player::Instance()->IllustrationOf(currentInfoMonster).coverIndex;
  ShowPhoto(*Picture, ReadPhoto(PhotoFile(currentInfoMonster, cover)));
}

void UIIllustration::onClickUIAlbum() { UI().Open<UIAlbum>(UITAG::Album).setMonsterId(currentInfoMonster); }

void UIIllustration::OnClickSkinPanel() { SkinPanel->Show(currentInfoMonster); }

void UIIllustration::OnClickSpecialIcon() {
  ShowMessage(Localize(Text::SpecialCondition(Tables().GetMonsterTableByID(currentInfoMonster).SpecialCondition)));
}

void UIIllustration::GroupShot() {
  // The camera handle doubles as the sign that a photo is under way, so further taps are ignored
  // until it is cleared.
  if (!GroupCameraObject) Run(TakeGroupPhoto());
}

// The camera exists only for the photo. It gets a short wait and the end of a frame before it
// renders, and stays a little longer after the file is written. The result of the write is kept,
// since sharing comes after the camera is gone.
Sequence UIIllustration::TakeGroupPhoto() {
  GroupCameraObject = GroupCameraPrefab.Instantiate(Scene::Current().Root()).Get<GroupPhotoCamera>();
  co_await Seconds(kSecondsBeforeGroupPhoto);
  co_await EndOfFrame{};
  const bool isWritten = WritePhoto(LoosePhotoFile(), GroupCameraObject->Render(GroupPicture).EncodePng());
  co_await Seconds(kSecondsAfterGroupPhoto);
  DestroyGroupCamera();
  // The achievement advances only when ShareIfWritten reports success.
  if (ShareIfWritten(LoosePhotoFile(), isWritten)) {
    Player::Instance()->AdvanceAchievement(AchievementCounter::Anchorperson);
  }
}

void UIIllustration::DestroyGroupCamera() {
  // The handle is emptied as the camera is destroyed, which lets GroupShot start again. With no
  // camera this does nothing.
  if (GroupCameraObject) std::exchange(GroupCameraObject, nullptr)->Object().Destroy();
}

}  // namespace pallidora
