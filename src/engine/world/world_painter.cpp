#include "engine/world/world_painter.h"

#include <array>
#include <bit>
#include <numeric>

#include "engine/base/prefetch.h"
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
  if (&scene != lastScene) watch.isReshaped = true;
  for (const Handle<SceneObject>& below : watch.reshapedBelow) {
    if (watch.isReshaped) break;
    if (!below || !LookAgainBelow(*below, watch.look)) watch.isReshaped = true;
  }
  watch.reshapedBelow.clear();
  if (watch.isReshaped) LookOverAll(scene);
  const auto mark = [this](const std::vector<std::int32_t>& slots, std::uint8_t change) {
    for (const std::int32_t slot : slots) {
      // A slot freed by looking again this frame may be told of still.
      if (const std::uint32_t place = placeOfSlot[slot]; place != kNowhere) kept.changes[place] |= change;
    }
  };
  mark(watch.movedEntries, kMoved);
  mark(watch.restyledEntries, kRestyled);
  watch.movedEntries.clear();
  watch.restyledEntries.clear();

  order.Clear();
  // Reading an entry again waits on its object, so the objects of those a few places on are asked for now.
  constexpr std::uint32_t kAhead = 4;
  for (std::uint32_t index = 0; index < kept.Size();) {
    if (const std::uint32_t next = index + kAhead; next < kept.Size() && kept.changes[next]) {
      kept.scans[next].object->PrefetchPosing();
      Prefetch(&kept.images[next], sizeof(DrawList::Image));
    }
    if (kept.changes[index]) Read(index);
    const Scan& scan = kept.scans[index];
    if (!scan.isActive ||
        (scan.cullRadius > 0 && (scan.alpha <= 0 || !visible.Grown(scan.cullRadius).Contains(scan.origin)))) {
      index = scan.end;
      continue;
    }
    if (scan.isDrawn && scan.bounds.Overlaps(visible)) order.AddRanked(scan.rank, index);
    ++index;
  }
  // The order of drawing jumps about the entries.
  constexpr std::size_t kAheadInOrder = 8;
  const std::vector<DepthOrder::Entry>& sorted = order.Sorted();
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    if (i + kAheadInOrder < sorted.size())
      Prefetch(&kept.images[sorted[i + kAheadInOrder].index], sizeof(DrawList::Image));
    const std::uint32_t index = sorted[i].index;
    if (const DrawList::Image& image = kept.images[index]; image.sprite) {
      list.Add(image);
    } else {
      kept.sources[index].graphic->Draw(list);
    }
  }
}

void KeptPainter::Entries::Clear() {
  scans.clear();
  changes.clear();
  sources.clear();
  images.clear();
}

void KeptPainter::LookOverAll(Scene& scene) {
  DrawingWatch& watch = scene.Watch();
  lastScene = &scene;
  watch.isReshaped = false;
  watch.movedEntries.clear();
  watch.restyledEntries.clear();
  kept.Clear();
  placeOfSlot.clear();
  freeSlots.clear();
  LookOver(scene.Root(), ++watch.look, kept);
  for (std::uint32_t place = 0; place < kept.Size(); ++place) placeOfSlot[kept.sources[place].slot] = place;
}

// The entries of an object's part of the tree lie together, so that part is looked over again and put in their place.
// The entries around it then move, and so does the end of each entry whose part holds it.
bool KeptPainter::LookAgainBelow(SceneObject& top, std::uint32_t look) {
  const auto slot = static_cast<std::uint32_t>(top.keptAt);
  if (top.IsDestroyed() || top.seenIn != look || slot >= placeOfSlot.size()) return false;
  const std::uint32_t start = placeOfSlot[slot];
  if (start == kNowhere || kept.scans[start].object != &top) return false;

  const std::uint32_t end = kept.scans[start].end;
  for (std::uint32_t place = start; place < end; ++place) {
    placeOfSlot[kept.sources[place].slot] = kNowhere;
    freeSlots.push_back(kept.sources[place].slot);
  }
  lookedAgain.Clear();
  LookOver(top, look, lookedAgain);
  const std::uint32_t newEnd = start + lookedAgain.Size();
  for (Scan& scan : lookedAgain.scans) scan.end += start;
  for (std::uint32_t place = 0; place < start; ++place) {
    if (kept.scans[place].end >= end) kept.scans[place].end = kept.scans[place].end - end + newEnd;
  }
  for (std::uint32_t place = end; place < kept.Size(); ++place)
    kept.scans[place].end = kept.scans[place].end - end + newEnd;

  const auto replace = [start, end](auto& entries, const auto& part) {
    entries.erase(entries.begin() + start, entries.begin() + end);
    entries.insert(entries.begin() + start, part.begin(), part.end());
  };
  replace(kept.scans, lookedAgain.scans);
  replace(kept.changes, lookedAgain.changes);
  replace(kept.sources, lookedAgain.sources);
  replace(kept.images, lookedAgain.images);
  for (std::uint32_t place = start; place < kept.Size(); ++place) placeOfSlot[kept.sources[place].slot] = place;
  return true;
}

// Inactive objects are kept too, as switching parts on and off is common and should not cost a look over the tree.
void KeptPainter::LookOver(SceneObject& object, std::uint32_t look, Entries& into) {
  object.seenIn = look;
  object.keptAt = DrawingWatch::kClosed;
  object.isKeptMoved = object.isKeptRestyled = false;
  Graphic* graphic = object.OwnGraphic();
  if (graphic && graphic->AsWidget()) return;
  if (!graphic && object.CullRadius() <= 0 && object.IsActiveInHierarchy()) {
    object.keptAt = DrawingWatch::kOpen;
    for (const auto& child : object.ChildView()) LookOver(*child, look, into);
    return;
  }

  std::uint32_t slot = static_cast<std::uint32_t>(placeOfSlot.size());
  if (freeSlots.empty()) {
    placeOfSlot.push_back(kNowhere);
  } else {
    slot = freeSlots.back();
    freeSlots.pop_back();
  }
  object.keptAt = static_cast<std::int32_t>(slot);
  const std::uint32_t index = into.Size();
  into.scans.push_back({.object = &object, .cullRadius = object.CullRadius()});
  into.changes.push_back(kRestyled);
  into.sources.push_back(
      {.slot = slot, .graphic = graphic, .isSpriteRenderer = dynamic_cast<SpriteRenderer*>(graphic) != nullptr});
  into.images.push_back({});
  for (const auto& child : object.ChildView()) LookOver(*child, look, into);
  into.scans[index].end = into.Size();
}

void KeptPainter::Read(std::uint32_t index) {
  Scan& scan = kept.scans[index];
  Source& source = kept.sources[index];
  SceneObject& object = *scan.object;
  const bool isRestyled = kept.changes[index] & kRestyled;
  object.isKeptMoved = object.isKeptRestyled = false;
  // Any other graphic may change what it draws by itself.
  kept.changes[index] = source.graphic && !source.isSpriteRenderer ? kRestyled : 0;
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
  DrawList::Image& image = kept.images[index];
  if (isRestyled) {
    const Sprite* sprite = static_cast<const SpriteRenderer&>(*graphic).GetSprite().get();
    image.sprite = sprite;
    source.spriteBounds = sprite ? sprite->BoundsAboutPivot() : Rect{};
    if (sprite) {
      image.source = DrawList::WholeOf(*sprite);
      source.pivot = sprite->pivot;
    }
  }
  scan.bounds = transform.Apply(source.spriteBounds);
  // One without a sprite draws nothing, and the draw would take it for another graphic.
  scan.isDrawn = scan.isDrawn && image.sprite;
  image.transform = transform * DrawList::AboutPivot(source.pivot);
  image.tint = source.tint.Faded(scan.alpha);
}

}  // namespace pallidora
