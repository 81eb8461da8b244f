/*
 * Shows one photo file with its cover pin and selection colour. Update loads the picture when the
 * item comes to rest in view and drops it when it rests out of view, so init only stores the path.
 */
#include "services/photo/album_item.h"

#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "services/photo/photo_files.h"

namespace pallidora {

PALLIDORA_COMPONENT(AlbumItem);

void AlbumItem::Bind(TemplateBinder& bind) {
  bind("pic", pic);
  bind("pin", pin);
  bind("background", background);
  bind.Required("selectBackground", selectBackground);
  bind.Required("unSelectBackground", unSelectBackground);
}

void AlbumItem::init(std::filesystem::path file, bool isCover, int number, int species) {
  path = std::move(file);
  index = number;
  monsterId = species;
  setAsCover(isCover);
  setSelect(false);
}

void AlbumItem::setAsCover(bool isCover) { pin->SetActive(isCover); }

void AlbumItem::setSelect(bool isSelected) {
  background->surface.fill = isSelected ? selectBackground : unSelectBackground;
}

// A change of x only raises the flag; the first frame without one clears it and checks once, so
// nothing is decoded during a swipe. previousX starts at infinity, so the first frame counts as a
// move and the second can load.
void AlbumItem::Update() {
  const float x = Object().Position().x;
  if (std::exchange(previousX, x) != x) {
    checkVisible = true;
  } else if (std::exchange(checkVisible, false)) {
    if (!IsInView()) {
      ShowPhoto(*pic, std::nullopt);
    } else if (!pic->GetSprite()) {
      ShowPhoto(*pic, ReadPhoto(path));
    }
  }
}

// A wide screen has room for the neighbouring pages, but the album's window hides them.
bool AlbumItem::IsInView() const {
  return Object().FindInParents<ScrollView>()->Bounds().Contains(Get<Widget>().Bounds());
}

}  // namespace pallidora
