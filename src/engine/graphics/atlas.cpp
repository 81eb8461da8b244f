/*
 * Packs pictures onto shelves in one texture and remembers by key where each one lies. Insert
 * finds a shelf, queues a bordered copy and records the slot; Upload writes the queue to the
 * texture. When Insert returns null, Empty makes room, but it forgets every slot, so pictures
 * still in use must be inserted again. CanHold judges by the full size, so a picture it accepts
 * may still not fit before the first Empty.
 */
#include "engine/graphics/atlas.h"

#include <algorithm>
#include <bit>

namespace pallidora {
namespace {

// Rows a power of two long would all fall into the same sets of a processor's cache.
constexpr PixelSize kWantedSize{4080, 3072};
constexpr PixelSize kStartSize{1008, 1024};
constexpr int kBorder = 1;
// What waits for an upload is a copy: past this much, it goes at once.
constexpr std::size_t kMostPendingBytes = 4 << 20;

PixelSize WithBorder(PixelSize size) { return {size.width + 2 * kBorder, size.height + 2 * kBorder}; }

Bitmap WithBorder(const Bitmap& texels) {
  const auto [width, height] = WithBorder(texels.Size());
  Bitmap bordered(width, height);
  for (int y = 0; y < texels.Height() && !texels.IsEmpty(); ++y) {
    std::copy_n(&texels.At(0, y), texels.Width(), &bordered.At(kBorder, y + kBorder));
  }
  return bordered;
}

// Rounds up by at most a quarter, so that pictures of like heights share shelves.
int ShelfHeightFor(int height) {
  constexpr int kSmallestStep = 8;
  // The step grows with the height: 100 has a step of 64 / 4 = 16 and becomes 112, while 20 falls
  // back to the smallest step, 8, and becomes 24.
  const int step = std::max<int>(kSmallestStep, std::bit_floor<unsigned>(height) / 4);
  return (height + step - 1) / step * step;
}

}  // namespace

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
  constexpr std::uint64_t kSpread = 0x9e3779b97f4a7c15;
  // The two 32-bit halves of the id are read as one number, so Id must stay eight bytes without
  // padding.
  return std::bit_cast<std::uint64_t>(key.source) * kSpread + key.variant;
}

Atlas::Atlas()
    : fullSize{std::min(kWantedSize.width, Texture::MaxSide()), std::min(kWantedSize.height, Texture::MaxSide())},
      texture(kStartSize) {}

bool Atlas::CanHold(PixelSize picture) const {
  const auto [width, height] = WithBorder(picture);
  return width <= fullSize.width && ShelfHeightFor(height) <= fullSize.height;
}

const Atlas::Slot* Atlas::Find(const Key& key) const {
  const auto found = slots.find(key);
  return found == slots.end() ? nullptr : &found->second;
}

const Atlas::Slot* Atlas::Insert(const Key& key, const Picture& picture) {
  const PixelSize size = WithBorder(picture.texels.Size());
  Shelf* shelf = FindShelf(size);
  if (!shelf) return nullptr;

  pending.push_back({shelf->used, shelf->top, WithBorder(picture.texels)});
  pendingBytes += pending.back().texels.Pixels().size_bytes();
  // The piece just queued goes up with the rest.
  if (pendingBytes > kMostPendingBytes) Upload();
  // The slot leaves the border out: the first picture on the first shelf has its corner at (1, 1),
  // while its piece starts at (0, 0).
  const Vec2 corner(shelf->used + kBorder, shelf->top + kBorder);
  shelf->used += size.width;
  const Rect area = Rect::FromCorners(corner, corner + Vec2(picture.texels.Width(), picture.texels.Height()));
  // The pointer survives later inserts of other keys, because unordered_map does not move its
  // elements; Empty ends it.
  return &(slots[key] = {area, picture.offset});
}

void Atlas::Upload() {
  for (const Piece& piece : pending) {
    texture.Update(piece.x, piece.y, piece.texels.Size(), std::as_bytes(piece.texels.Pixels()));
  }
  pending.clear();
  pendingBytes = 0;
}

void Atlas::Empty() {
  if (texture.Size() != fullSize) texture = Texture(fullSize);
  shelves.clear();
  slots.clear();
  // Waiting pieces go with their slots; uploaded later, they would overwrite places that had since
  // been given to other pictures.
  pending.clear();
  pendingBytes = 0;
}

Atlas::Shelf* Atlas::FindShelf(PixelSize size) {
  const int height = ShelfHeightFor(size.height);
  for (Shelf& shelf : shelves) {
    // Only a shelf of exactly the rounded height will do; a taller one with room is passed over.
    if (shelf.height == height && shelf.used + size.width <= texture.Size().width) return &shelf;
  }
  const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
  if (top + height > texture.Size().height || size.width > texture.Size().width) return nullptr;
  // Points into the vector, so it holds only until the next shelf is added.
  return &shelves.emplace_back(Shelf{top, height});
}

}  // namespace pallidora
