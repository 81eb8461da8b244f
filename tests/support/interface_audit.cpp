#include "support/interface_audit.h"

#include <fmt/format.h>

#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace pallidora {
namespace {

constexpr float kSmallestTarget = 64;
constexpr float kSlack = 1;

class Audit {
 public:
  void Visit(const SceneObject& object, bool isClipped) {
    const Widget* widget = Widget::Of(object);
    if (!widget || !object.IsActive() || object.WorldAlpha() <= 0) return;
    Check(*widget, isClipped);
    for (const auto& child : object.ChildView()) Visit(*child, isClipped || widget->Clips());
  }

  std::vector<std::string> problems;

 private:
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
