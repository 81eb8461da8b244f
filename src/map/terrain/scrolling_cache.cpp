#include "map/terrain/scrolling_cache.h"

#include <utility>

namespace pallidora {
namespace {

// The picture is never stretched or shrunk by more than this.
constexpr float kMostStretch = 1.6f;
// While the camera zooms, less than this is not worth a draft.
constexpr float kUnseenStretch = 1.06f;
constexpr float kExactStretch = 1.0004f;
// How far ahead of the camera's zoom a draft may aim.
constexpr float kMostLead = 1.3f;
constexpr float kFramesPerDraft = 10;
// Shares by which the zoom differs from one frame to the next.
constexpr float kZoomAtRest = 2e-5f;
constexpr float kZoomCut = 0.15f;

float Stretch(const ChunkSheet& sheet, float pixelsPerUnit) {
  return std::max(pixelsPerUnit / sheet.PixelsPerUnit(), sheet.PixelsPerUnit() / pixelsPerUnit);
}

}  // namespace

void ScrollingCache::Invalidate(const Rect& area) {
  shown.Invalidate(area);
  draft.Invalidate(area);
}

void ScrollingCache::FitTo(const DrawContext& context) {
  const Vec2 viewPixels(context.Size().width, context.Size().height);
  shown.Reserve(viewPixels * kMostStretch);
  draft.Reserve(viewPixels * kMostStretch);

  const float wanted = context.PixelsPerUnit();
  const float step = wanted / std::exchange(lastViewPixelsPerUnit, wanted);
  const bool isAtRest = std::abs(step - 1) <= kZoomAtRest;
  if (isDrafting && (Stretch(draft, wanted) > (isAtRest ? kExactStretch : kMostStretch))) isDrafting = false;
  if (isDrafting && Stretch(shown, wanted) > kMostStretch) FinishDraft();

  const float stretch = Stretch(shown, wanted);
  if (std::abs(step - 1) > kZoomCut || stretch > kMostStretch) {
    isDrafting = false;
    shown.Rescale(wanted);
  } else if (!isDrafting && stretch > (isAtRest ? kExactStretch : kUnseenStretch)) {
    isDrafting = true;
    // At the scale that the view will have reached when the draft is done.
    const float lead = isAtRest ? 1 : std::clamp(std::pow(step, kFramesPerDraft), 1 / kMostLead, kMostLead);
    draft.Rescale(wanted * lead);
  }
}

void ScrollingCache::Refresh(DrawContext& context, const Shader& painter) {
  const Rect& view = context.Visible();
  if (isDrafting) {
    const Rect comingView = Rect::Around(view.Center(), view.Size() * context.PixelsPerUnit() / draft.PixelsPerUnit());
    if (draft.Paint(context, painter, comingView, 1 / kFramesPerDraft)) FinishDraft();
  }
  shown.Paint(context, painter, view);
}

void ScrollingCache::FinishDraft() {
  std::swap(shown, draft);
  isDrafting = false;
}

}  // namespace pallidora
