/*
 * Builds pages of items from one species' photo numbers and keeps handles to the selected item and
 * the cover. Each change of selection or cover ends in RefreshButtons, which derives the buttons
 * and the hint from those handles. Cover and list edits go straight into the player's record, and
 * CloseUI saves it. A deletion rebuilds all pages rather than taking out one item.
 */
#include "services/photo/ui_album.h"

#include "core/player/player.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "foundation/text/localize.h"
#include "foundation/text/text_ids.h"
#include "services/photo/album_item.h"
#include "services/photo/encyclopaedia_panel.h"
#include "services/photo/photo_files.h"
#include "services/photo/photo_share.h"
#include "services/photo/ui_camera_layout_controllr.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_page_view.h"

namespace pallidora {

PALLIDORA_COMPONENT(UIAlbum);

void UIAlbum::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("pageView", pageView);
  bind("item", item);
  bind("windowTitle", windowTitle);
  bind("emptyNote", emptyNote);
  bind("selectNote", selectNote);
  bind("generalButton", generalButton);
  bind("otherButton", otherButton);
  bind.Action("OnClickCloseUI", &UIAlbum::OnClickCloseUI);
  bind.Action("onClickSetCover", &UIAlbum::onClickSetCover);
  bind.Action("onclickDelete", &UIAlbum::onclickDelete);
  bind.Action("onClickIGShare", &UIAlbum::onClickIGShare);
}

bool UIAlbum::OpenUI() {
  // The other panels are closed only when the album is not yet shown, so opening it again leaves
  // the stack alone.
  if (!IsShown()) UI().CloseCurrentOpenedUIStack();
  BasicUIController::OpenUI();
  pageView->JumpToPage(0);
  return true;
}

// The record is saved before the encyclopaedia is opened and told to read the cover again, so a
// cover chosen here shows there.
bool UIAlbum::CloseUI() {
  Clear();
  currentMonsterId = 0;
  Player::Instance()->SaveRecord();
  UI().Open<EncyclopaediaPanel>(UITAG::IllustrationPanel).reloadPic();
  return BasicUIController::CloseUI();
}

void UIAlbum::init(int monsterId) {
  Clear();
  currentMonsterId = monsterId;
  const MonsterIllustrationData& species = Player::Instance()->IllustrationOf(monsterId);
  const std::vector<int> numbers = PhotoNumbersOf(species);
  // The pages must exist before the loop fills them. Seven photos need three: places 0 to 2 go on
  // page 0, 3 to 5 on page 1, and 6 on page 2.
  pageView->SetMaxPage(UIPageView::PagesFor(std::ssize(numbers), itemPerPage));
  for (int place = 0; const int number : numbers) {
    AlbumItem& photo = item.Instantiate(pageView->Page(place++ / itemPerPage)).Get<AlbumItem>();
    photo.Object().SetName(fmt::format("photo{}", number));
    photo.init(PhotoFile(monsterId, number), number == species.coverIndex, number, monsterId);
    if (number == species.coverIndex) currentCover = photo;
    // photo refers to the item itself, not to a loop variable, so the handler still reaches it
    // after the loop.
    photo.Get<Button>().Clicked.Connect(&photo, [this, &photo] { onClickItemFunction(photo); });
  }
  windowTitle->SetText(Localize(species.IsDiscovered() ? Text::CreatureName(monsterId) : Text::AlbumTitle));
  pageView->Object().SetActive(!numbers.empty());
  emptyNote->SetActive(numbers.empty());
  RefreshButtons();
}

void UIAlbum::Clear() {
  // The pages go first, since RefreshButtons looks at the page count and would otherwise ask for a
  // selection in an empty album. currentMonsterId is left alone because Rebuild needs it after
  // this call.
  pageView->SetMaxPage(0);
  currentCover = currentSelect = nullptr;
  RefreshButtons();
}

Sequence UIAlbum::Rebuild() {
  Clear();
  // The old items are cleared in one frame, and the new ones are made only after that frame has
  // ended.
  co_await EndOfFrame{};
  init(currentMonsterId);
  pageView->JumpToPage(pageView->CurrentPage());
}

void UIAlbum::onClickItemFunction(AlbumItem& tapped) {
  // The old selection is unmarked before the new one is marked, so tapping the selected photo
  // again leaves it selected.
  if (currentSelect) currentSelect->setSelect(false);
  currentSelect = tapped;
  tapped.setSelect(true);
  RefreshButtons();
}

void UIAlbum::RefreshButtons() {
  const bool hasSelection = static_cast<bool>(currentSelect);
  for (const auto& button : generalButton) button->SetActive(hasSelection);
  for (const auto& button : otherButton) button->SetActive(hasSelection && currentSelect != currentCover);
  selectNote->SetActive(!hasSelection && pageView->PageCount() > 0);
}

void UIAlbum::onClickSetCover() {
  if (!currentSelect) return;
  Player::Instance()->IllustrationOf(currentSelect->monsterId).coverIndex = currentSelect->index;
  // The old pin is cleared while currentCover still points to it. The refresh then switches off
  // the buttons that do not apply to a cover.
  if (currentCover) currentCover->setAsCover(false);
  currentCover = currentSelect;
  currentCover->setAsCover(true);
  RefreshButtons();
}

void UIAlbum::onclickDelete() {
  if (!currentSelect) return;
  // The file and list entry go at once; the item itself disappears in Rebuild.
  DeletePhoto(Player::Instance()->IllustrationOf(currentSelect->monsterId), currentSelect->index);
  Run(Rebuild());
}

void UIAlbum::onClickIGShare() {
  // Reads the file again instead of using the item's sprite, which is dropped when the item rests
  // out of view.
  const std::optional<Bitmap> photo = currentSelect ? ReadPhoto(currentSelect->path) : std::nullopt;
  if (!photo) return;
  if (ShareFramedPicture(UI().GetUIController<UICameraLayoutControllr>(UITAG::CameraLayout).combineImage(*photo))) {
    Player::Instance()->AdvanceAchievement(AchievementCounter::Anchorperson);
  }
}

}  // namespace pallidora
