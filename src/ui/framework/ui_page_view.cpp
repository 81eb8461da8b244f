/*
 * Turns a scroll view page by page and keeps a row of dots in step with it. A touch stops the
 * easing in ClickDown, ClickUp picks a turn of -1, 0 or 1, and MoveToPage sets the target that
 * Update then eases to frame by frame. _currentPage is the page aimed at, which the scroll offset
 * may not have reached yet. Pages count from 0 but dots from 1, hence the 1 added between them.
 */
#include "ui/framework/ui_page_view.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"

namespace pallidora {
namespace {

// The share of a page that a drag must cover to turn it.
constexpr float kQuickSwipeSeconds = 1;
constexpr float kQuickSwipeShare = 1.f / 12;
constexpr float kSlowDragShare = 1.f / 4;
constexpr float kEasingPerFrame = 1.f / 6;

// Destroys the last children, or adds copies of `child`, until there are `count`.
void SetChildCount(SceneObject& parent, int count, const Template& child) {
  while (parent.ChildCount() > std::max(count, 0)) parent.Child(parent.ChildCount() - 1).Destroy();
  while (parent.ChildCount() < count) child.Instantiate(parent);
}

}  // namespace

PALLIDORA_COMPONENT(UIPageViewDot);
PALLIDORA_COMPONENT(UIPageView);

void UIPageViewDot::Bind(TemplateBinder& bind) {
  bind("dot", dot);
  bind.Required("dot-image", DotImage);
  bind.Required("selected-image", SelectDotImage);
  bind.Required("dot-tint", dotTint);
  bind.Required("selected-tint", selectedTint);
}

void UIPageViewDot::SetPageCount(int count) {
  SetChildCount(Object(), count, dot);
  selectPage(CurrentPageCount);
}

void UIPageViewDot::selectPage(int page) {
  CurrentPageCount = page;
  for (int i = 0; i < Object().ChildCount(); ++i) {
    Image& image = Object().Child(i).Get<Image>();
    image.SetSprite(i + 1 == page ? SelectDotImage : DotImage);
    image.SetTint(i + 1 == page ? selectedTint : dotTint);
  }
}

void UIPageView::Bind(TemplateBinder& bind) {
  bind("scrollview", scrollview);
  bind("pages", pages);
  bind("pageDots", pageDots);
  // Children from the template take the place of the prototype, which then stays unbound, so
  // SetMaxPage must not ask for more pages than there are children.
  if (pages->ChildCount() == 0) bind("page", gridPrototype);
  bind.Event("on-page-change", PageChanged);
  bind.Action("ClickDown", &UIPageView::ClickDown);
  bind.Action("ClickUp", &UIPageView::ClickUp);
  bind.Action("TurnPage", &UIPageView::Turn);
}

void UIPageView::OnCreate() {
  scrollview->WheelTurned.Connect(this, &UIPageView::Turn);
  SetMaxPage(pages->ChildCount());
}

float UIPageView::PageLength() const { return scrollview->Size()[scrollview->Axis()]; }

void UIPageView::SetMaxPage(int maxPage) {
  MaxPage = maxPage;
  SetChildCount(*pages, maxPage, gridPrototype);
  for (SceneObject* page : pages->Children()) page->Get<Widget>().SetSize(scrollview->Size());
  pageDots->SetPageCount(maxPage);
  pageDots->selectPage(1);
}

void UIPageView::AddItem(int page, SceneObject& item) {
  if (page < 0 || page >= MaxPage) return;
  item.SetParent(Page(page));
  item.SetScale(1);
}

SceneObject& UIPageView::Page(int page) const { return pages->Child(page); }

void UIPageView::MoveToPage(int page) {
  // The lower bound is applied last, so with no pages at all the result is 0 and not -1.
  const int previous = std::exchange(_currentPage, std::max(std::min(page, MaxPage - 1), 0));
  // Set even when the page stays the same, as that is how a drag that was too short slides back.
  AutoMovePage = true;
  pageDots->selectPage(_currentPage + 1);
  if (_currentPage != previous) PageChanged.Emit();
}

void UIPageView::JumpToPage(int page) {
  MoveToPage(page);
  scrollview->SetOffset(PageLength() * static_cast<float>(_currentPage));
}

void UIPageView::Update() {
  if (Touched) TouchDeltatime += FrameTime();
  if (!AutoMovePage) return;
  const float target = PageLength() * static_cast<float>(_currentPage);
  const float offset = glm::mix(scrollview->Offset(), target, kEasingPerFrame);
  // Each frame covers a sixth of the way, 600 left becoming 500 and then about 417, so the steps
  // keep shrinking; within 1 unit of the target the offset snaps to it and the easing stops.
  AutoMovePage = std::abs(target - offset) >= 1;
  scrollview->SetOffset(AutoMovePage ? offset : target);
}

void UIPageView::ClickDown() {
  AutoMovePage = false;
  Touched = true;
  TouchDeltatime = 0;
}

void UIPageView::ClickUp() {
  const bool isQuick = TouchDeltatime < kQuickSwipeSeconds;
  if (!isQuick) LogInfo("slow");
  const float threshold = isQuick ? kQuickSwipeShare : kSlowDragShare;
  // Measured in pages: with a length of 600, page 2 and an offset of 1260 this is 0.1. That passes
  // 1/12, so a quick swipe turns to page 3, but not 1/4, so a slow drag returns to page 2.
  const float dragged = scrollview->Offset() / PageLength() - static_cast<float>(_currentPage);
  Touched = false;
  TouchDeltatime = 0;
  Turn(dragged > threshold ? 1 : dragged < -threshold ? -1 : 0);
}

}  // namespace pallidora
