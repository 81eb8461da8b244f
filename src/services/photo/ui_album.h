#pragma once

#include <vector>

#include "engine/templates/template.h"
#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class AlbumItem;
class Label;
class UIPageView;

// The photos of one species, to choose a cover from, delete or share. Closing it returns to the encyclopaedia.
class UIAlbum final : public BasicUIController {
 public:
  static constexpr int itemPerPage = 3;

  void setMonsterId(int monsterId) { init(monsterId); }
  bool OpenUI() override;
  bool CloseUI() override;

  void Bind(TemplateBinder& bind) override;

 private:
  void init(int monsterId);
  void Clear();
  Sequence Rebuild();
  void onClickItemFunction(AlbumItem& tapped);
  void RefreshButtons();

  void OnClickCloseUI() { CloseUI(); }
  void onClickSetCover();
  void onclickDelete();
  void onClickIGShare();

  int currentMonsterId = 0;
  Handle<AlbumItem> currentCover, currentSelect;

  Handle<UIPageView> pageView;
  Template item;
  Handle<Label> windowTitle;
  Handle<SceneObject> emptyNote, selectNote;
  // For any photo, and for any but the cover.
  std::vector<Handle<SceneObject>> generalButton, otherButton;
};

}  // namespace pallidora
