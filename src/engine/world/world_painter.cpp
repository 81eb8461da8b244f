#include "engine/world/world_painter.h"

#include <array>
#include <bit>
#include <numeric>

namespace pallidora {
namespace {

// Orders depths as unsigned integers are ordered, the deepest first.
std::uint32_t RankOf(float depth) {
  const auto bits = std::bit_cast<std::uint32_t>(depth + 0.f);  // which makes -0 the same depth as 0
  constexpr std::uint32_t kSign = 0x8000'0000;
  const std::uint32_t ascending = bits & kSign ? ~bits : bits | kSign;
  return ~ascending;
}

}  // namespace

void WorldPainter::Paint(const SceneObject& top, const Rect& visible, DrawList& list) {
  entries.clear();
  Gather(top, visible);
  SortByRank();
  for (const Entry& entry : entries) entry.graphic->Draw(list);
}

void WorldPainter::Gather(const SceneObject& object, const Rect& visible) {
  if (!object.IsActive()) return;
  Graphic* graphic = object.OwnGraphic();
  if (graphic && graphic->AsWidget()) return;
  if (object.WorldAlpha() <= 0) return;
  if (object.CullRadius() > 0 && !visible.Grown(object.CullRadius()).Contains(object.WorldTransform().origin)) return;

  if (graphic && graphic->IsEnabled() && graphic->Tint().a > 0 && graphic->Bounds().Overlaps(visible)) {
    entries.push_back({RankOf(object.Position().z), graphic});
  }
  for (const auto& child : object.ChildView()) Gather(*child, visible);
}

// A radix sort, a byte a pass. It is stable, so the hierarchy order of the gathering holds within one depth, and it
// costs a few steps an entry where comparing would cost a few dozen.
void WorldPainter::SortByRank() {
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
}

}  // namespace pallidora
