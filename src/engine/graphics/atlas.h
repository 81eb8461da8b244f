#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/handle.h"
#include "engine/graphics/gpu.h"

namespace pallidora {

// The one texture that lists are drawn from. Sprites, glyphs and corner masks enter it when first drawn, at the size
// they are drawn at; when it is full it is emptied and fills again with what is still in use. So any mix of them
// is one draw call, memory is bounded, and no filtering between mipmaps slows a software renderer.
class Atlas {
 public:
  // Names a picture by what it comes from (nothing for a mask) and which variant of that it is.
  struct Key {
    Tracked::Id source;
    std::uint64_t variant = 0;

    bool operator==(const Key&) const = default;
  };
  // Premultiplied texels, and where their top left corner lies relative to the picture's own origin.
  struct Picture {
    Bitmap texels;
    Vec2 offset{};
  };
  struct Slot {
    // In texels. A transparent border one texel wide lies around it.
    Rect area;
    Vec2 offset;
  };

  Atlas();

  bool CanHold(PixelSize picture) const;
  const Slot* Find(const Key& key) const;
  // Null when there is no room left. The texels reach the texture with the next Upload, or at once when much waits.
  const Slot* Insert(const Key& key, const Picture& picture);
  // Hands the texture all that was inserted since the last upload. Call it before drawing from the atlas: a software
  // renderer must finish all drawing from a texture before it may change it, so each change between two draws costs
  // a wait.
  void Upload();
  // Also brings the atlas to its full size: it starts small, because a large texture is slow to set up.
  void Empty();
  const Texture& Content() const { return texture; }

 private:
  // A row of pictures of about the same height, filled from the left.
  struct Shelf {
    int top;
    int height;
    int used = 0;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  // Texels with their border, waiting for Upload.
  struct Piece {
    int x;
    int y;
    Bitmap texels;
  };

  Shelf* FindShelf(PixelSize size);

  PixelSize fullSize;
  Texture texture;
  std::vector<Shelf> shelves;
  std::vector<Piece> pending;
  std::size_t pendingBytes = 0;
  std::unordered_map<Key, Slot, KeyHash> slots;
};

}  // namespace pallidora
