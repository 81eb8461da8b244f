#pragma once

#include <vector>

#include "engine/graphics/atlas.h"
#include "engine/graphics/draw_context.h"

namespace pallidora {

// Gathers tinted quads of the atlas and draws them with as few calls as it can.
class QuadBatch {
 public:
  QuadBatch();

  // The quads go to `target` until the next Begin. Flush before anything else draws there.
  void Begin(DrawContext& target) { context = &target; }
  void Flush();
  // Draws what is waiting and goes on with an empty atlas of full size.
  void RenewAtlas();

  // Until EndGathering, nothing is drawn and Place only puts what is missing into the atlas, at no real place. So a
  // list can be gone through once ahead of its drawing, and the texture changes only once and before it is drawn from.
  void BeginGathering() { isGathering = true; }
  void EndGathering();

  bool CanHold(PixelSize picture) const { return atlas.CanHold(picture); }
  // Where a picture lies in the atlas, valid until the next call. `make` gives it when it is not there yet.
  const Atlas::Slot* Place(const Atlas::Key& key, const auto& make) {
    if (const Atlas::Slot* slot = atlas.Find(key)) return slot;
    if (!isGathering) return Insert(key, make());
    if (!isGatheringFull) isGatheringFull = !atlas.Insert(key, make());
    return &nowhere;
  }

  // Shows the atlas from texel `from` to texel `to` (which may mirror it) on `rect`.
  void Add(const Rect& rect, const Affine& toPixels, Vec2 from, Vec2 to, Color tint);
  // Fills `rect` without reading the atlas. It costs draw calls, but far less for each pixel.
  void AddPlain(const Rect& rect, const Affine& toPixels, Color color);

 private:
  struct Vertex {
    Vec2 position;
    Vec2 texel;
    Pixel color;
  };

  const Atlas::Slot* Insert(const Atlas::Key& key, const Atlas::Picture& picture);
  void Draw(const Shader& shader, Blend blend);

  Atlas atlas;
  Shader textured;
  Shader plain;
  Mesh mesh;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  DrawContext* context = nullptr;
  bool isGathering = false;
  // Once a gathering has filled the atlas, the rest of the list is placed as it is drawn, as when nothing is gathered.
  bool isGatheringFull = false;
  Atlas::Slot nowhere{};
};

}  // namespace pallidora
