#include "support/interface_audit.h"

#include <fmt/format.h>

#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace pallidora {
namespace {

constexpr float kSmallestTarget = 64;
constexpr float kSlack = 1;
// How far within a window's face its texts and buttons keep from its sides and from the lip beneath it.
constexpr float kFaceMargin = 12;

class Audit {
 public:
  void Visit(const SceneObject& object, bool isClipped, const Widget* face = nullptr) {
    const Widget* widget = Widget::Of(object);
    if (!widget || !object.IsActive() || object.WorldAlpha() <= 0) return;
    Check(*widget, isClipped);
    if (face && !isClipped) CheckWithin(*widget, *face);
    if (IsWindowFrame(object)) {
      CheckNotPeeking(*widget);
      windows.push_back(widget);
    }
    for (const auto& child : object.ChildView()) {
      const Widget* inner = IsWindowFrame(object) && child->Name() == "inside" ? widget : face;
      Visit(*child, isClipped || widget->Clips(), inner);
    }
  }

  std::vector<std::string> problems;

 private:
  // The windows met so far, from the back to the front.
  std::vector<const Widget*> windows;

  static bool IsWindowFrame(const SceneObject& object) {
    return object.Name() == "frame" && object.Parent() && object.Parent()->Name() == "window";
  }

  void Report(const Widget& widget, std::string_view problem) {
    problems.push_back(fmt::format("{}: {}", widget.Object().Path(), problem));
  }

  // What a window holds stands on its face, clear of its sides and of the lip beneath. Badges may sit on its top edge.
  void CheckWithin(const Widget& widget, const Widget& frame) {
    const bool isContent = dynamic_cast<const Label*>(&widget) || dynamic_cast<const Button*>(&widget);
    const Rect face = frame.Bounds().Grown(-kFaceMargin);
    const Rect bounds = widget.Bounds();
    if (isContent && (bounds.x < face.x || bounds.Max().x > face.Max().x || bounds.Max().y > face.Max().y)) {
      Report(widget, "lies on the edge of its window");
    }
  }

  // A window in front hides those behind it, or leaves them whole; their title and close button do not show in part.
  void CheckNotPeeking(const Widget& front) {
    const Rect cover = front.Bounds();
    for (const Widget* behind : windows) {
      for (const char* part : {"pill", "close"}) {
        const SceneObject* found = behind->Object().Find(part);
        const Widget* piece = found && found->IsActive() ? Widget::Of(*found) : nullptr;
        if (piece && cover.Overlaps(piece->Bounds()) && !cover.Contains(piece->Bounds())) {
          Report(*piece, fmt::format("peeks out from behind {}", front.Object().Path()));
        }
      }
    }
  }

  void Check(const Widget& widget, bool isClipped) {
    const auto report = [&](std::string_view problem) {
      problems.push_back(fmt::format("{}: {}", widget.Object().Path(), problem));
    };
    const auto* label = dynamic_cast<const Label*>(&widget);
    const auto* image = dynamic_cast<const Image*>(&widget);
    const auto* button = dynamic_cast<const Button*>(&widget);

    if (widget.Overflows()) report(label ? fmt::format("\"{}\" overflows", label->GetText()) : "the content overflows");
    if ((label || button) && !isClipped && !Canvas::Area().Grown(kSlack).Contains(widget.Bounds())) {
      report("off the screen");
    }
    if (label && label->GetText().empty()) report("no text");
    if (label &&
        (label->GetText().find("{0}") != std::string::npos || label->GetText().find("<>") != std::string::npos)) {
      report(fmt::format("\"{}\" is not filled in", label->GetText()));
    }
    if (image && (!image->GetSprite() || image->GetSprite()->path.ends_with("/NotFound") ||
                  image->GetSprite()->path.ends_with("/Default"))) {
      report("no picture");
    }
    if (button && std::min(button->Size().x, button->Size().y) < kSmallestTarget - kSlack) report("too small to tap");
    if (button && button->IsInteractable() && !button->Clicked.HasListeners()) report("does nothing");
  }
};

}  // namespace

std::vector<std::string> AuditInterface() {
  Audit audit;
  audit.Visit(Canvas::Main().Object(), false);
  return audit.problems;
}

}  // namespace pallidora
