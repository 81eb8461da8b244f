#include "engine/world/world_painter.h"

#include <array>
#include <bit>
#include <numeric>

#include "engine/graphics/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/world/sprite_renderer.h"

namespace pallidora {
// Orders depths as unsigned integers are ordered, the deepest first.
std::uint32_t DepthOrder::RankOf(float depth) {
  const auto bits = std::bit_cast<std::uint32_t>(depth + 0.f);  // which makes -0 the same depth as 0
  constexpr std::uint32_t kSign = 0x8000'0000;
  const std::uint32_t ascending = bits & kSign ? ~bits : bits | kSign;
  return ~ascending;
}

// A radix sort, a byte a pass. It is stable, so the order of the calls holds within one depth, and it costs a few
// steps an entry where comparing would cost a few dozen.
const std::vector<DepthOrder::Entry>& DepthOrder::Sorted() {
  sorting.resize(entries.size());
  for (int shift = 0; shift < 32; shift += 8) {
    const auto digit = [shift](const Entry& entry) { return (entry.rank >> shift) & 0xff; };
    std::array<std::size_t, 256> counts{};
    for (const Entry& entry : entries) ++counts[digit(entry)];
    if (std::ranges::find(counts, entries.size()) != counts.end()) continue;  // All share this byte.
    std::exclusive_scan(counts.begin(), counts.end(), counts.begin(), std::size_t{0});
    for (const Entry& entry : entries) sorting[counts[digit(entry)]++] = entry;
    entries.swap(sorting);
  }
  return entries;
}

void WorldPainter::Paint(const SceneObject& top, const Rect& visible, DrawList& list) {
  graphics.clear();
  order.Clear();
  Gather(top, visible);
  for (const DepthOrder::Entry& entry : order.Sorted()) graphics[entry.index]->Draw(list);
}

void WorldPainter::Gather(const SceneObject& object, const Rect& visible) {
  if (!object.IsActive()) return;
  Graphic* graphic = object.OwnGraphic();
  if (graphic && graphic->AsWidget()) return;
  if (object.WorldAlpha() <= 0) return;
  if (object.CullRadius() > 0 && !visible.Grown(object.CullRadius()).Contains(object.WorldTransform().origin)) return;

  if (graphic && graphic->IsEnabled() && graphic->Tint().a > 0 && graphic->Bounds().Overlaps(visible)) {
    order.Add(object.Position().z, graphics.size());
    graphics.push_back(graphic);
  }
  for (const auto& child : object.ChildView()) Gather(*child, visible);
}

// What Gather skips for being transparent is left out here one entry at a time: an object's opacity is at most that
// of the objects above it, so everything below a transparent object is transparent too.
void KeptPainter::Paint(Scene& scene, const Rect& visible, DrawList& list) {
  DrawingWatch& watch = scene.Watch();
  if (&scene != lastScene || watch.isReshaped) {
    lastScene = &scene;
    watch.isReshaped = false;
    watch.movedEntries.clear();
    watch.restyledEntries.clear();
    scans.clear();
    sources.clear();
    LookOver(scene.Root(), ++watch.look);
  }
  for (const std::int32_t index : watch.movedEntries) scans[index].changes |= kMoved;
  for (const std::int32_t index : watch.restyledEntries) scans[index].changes |= kRestyled;
  watch.movedEntries.clear();
  watch.restyledEntries.clear();

  order.Clear();
  for (std::uint32_t index = 0; index < scans.size();) {
    if (scans[index].changes) Read(index);
    const Scan& scan = scans[index];
    if (!scan.isActive ||
        (scan.cullRadius > 0 && (scan.alpha <= 0 || !visible.Grown(scan.cullRadius).Contains(scan.origin)))) {
      index = scan.end;
      continue;
    }
    if (scan.isDrawn && scan.bounds.Overlaps(visible)) order.AddRanked(scan.rank, index);
    ++index;
  }
  for (const DepthOrder::Entry& place : order.Sorted()) {
    const Source& source = sources[place.index];
    if (!source.isSpriteRenderer) {
      source.graphic->Draw(list);
    } else if (source.sprite) {
      list.AddSprite(*source.sprite, source.transform, source.paint);
    }
  }
}

// Inactive objects are kept too, as switching parts on and off is common and should not cost a look over the tree.
void KeptPainter::LookOver(SceneObject& object, std::uint32_t look) {
  object.seenIn = look;
  object.keptAt = DrawingWatch::kClosed;
  object.isKeptMoved = object.isKeptRestyled = false;
  Graphic* graphic = object.OwnGraphic();
  if (graphic && graphic->AsWidget()) return;
  if (!graphic && object.CullRadius() <= 0 && object.IsActiveInHierarchy()) {
    object.keptAt = DrawingWatch::kOpen;
    for (const auto& child : object.ChildView()) LookOver(*child, look);
    return;
  }

  const auto index = static_cast<std::uint32_t>(scans.size());
  object.keptAt = static_cast<std::int32_t>(index);
  scans.push_back({.cullRadius = object.CullRadius()});
  sources.push_back(
      {.object = &object, .graphic = graphic, .isSpriteRenderer = dynamic_cast<SpriteRenderer*>(graphic) != nullptr});
  for (const auto& child : object.ChildView()) LookOver(*child, look);
  scans[index].end = static_cast<std::uint32_t>(scans.size());
}

void KeptPainter::Read(std::uint32_t index) {
  Scan& scan = scans[index];
  Source& source = sources[index];
  SceneObject& object = *source.object;
  const bool isRestyled = scan.changes & kRestyled;
  object.isKeptMoved = object.isKeptRestyled = false;
  // Any other graphic may change what it draws by itself.
  scan.changes = source.graphic && !source.isSpriteRenderer ? kRestyled : 0;
  if (isRestyled) scan.isActive = object.IsActiveInHierarchy();
  if (!scan.isActive) return;  // Switching it on will restyle it.

  scan.alpha = object.WorldAlpha();
  const Affine& transform = object.WorldTransform();
  scan.origin = transform.origin;
  const Graphic* graphic = source.graphic;
  if (!graphic) return;
  if (isRestyled) {
    source.isEnabled = graphic->IsEnabled();
    source.tint = graphic->Tint();
  }
  scan.isDrawn = scan.alpha > 0 && source.isEnabled && source.tint.a > 0;
  scan.rank = DepthOrder::RankOf(object.Position().z);
  if (!source.isSpriteRenderer) {
    scan.bounds = graphic->Bounds();
    return;
  }
  if (isRestyled) {
    source.sprite = static_cast<const SpriteRenderer&>(*graphic).GetSprite().get();
    source.spriteBounds = source.sprite ? source.sprite->BoundsAboutPivot() : Rect{};
  }
  scan.bounds = transform.Apply(source.spriteBounds);
  source.transform = transform;
  source.paint = source.tint.Faded(scan.alpha);
}

}  // namespace pallidora
