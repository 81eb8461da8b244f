#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "engine/templates/template.h"

namespace pallidora {

class ScrollView;

// The row of dots under a page view; the page that is shown has a raindrop.
class UIPageViewDot final : public Component {
 public:
  void SetPageCount(int count);
  // Counted from 1.
  void selectPage(int page);

  void Bind(TemplateBinder& bind) override;

 private:
  Template dot;
  SpriteRef DotImage, SelectDotImage;
  Color dotTint, selectedTint;
  int CurrentPageCount = 1;
};

// A scroll view that comes to rest on whole pages (see Widgets/PageView). Pages are counted from 0. They are copies of
// the prototype "page", or else the children that the template gives it.
class UIPageView final : public Component {
 public:
  static int PagesFor(int items, int itemsPerPage) { return (items + itemsPerPage - 1) / itemsPerPage; }

  void SetMaxPage(int maxPage);
  // Makes `item` a child of that page, if there is one.
  void AddItem(int page, SceneObject& item);
  SceneObject& Page(int page) const;
  // Eases to the nearest page that exists.
  void MoveToPage(int page);
  void JumpToPage(int page);
  int CurrentPage() const { return _currentPage; }
  int PageCount() const { return MaxPage; }

  void Bind(TemplateBinder& bind) override;

  Signal<> PageChanged;

 private:
  void OnCreate() override;
  void Update() override;
  void ClickDown();
  void ClickUp();
  void Turn(int pages) { MoveToPage(_currentPage + pages); }
  float PageLength() const;

  Handle<ScrollView> scrollview;
  Handle<SceneObject> pages;
  Handle<UIPageViewDot> pageDots;
  Template gridPrototype;
  int _currentPage = 0;
  int MaxPage = 0;
  bool AutoMovePage = false;
  bool Touched = false;
  float TouchDeltatime = 0;
};

}  // namespace pallidora
