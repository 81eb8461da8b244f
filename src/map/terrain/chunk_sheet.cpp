/*
 * Caches painted map chunks in one wrapping texture, so that moving the view only paints what
 * comes into it. Reserve sizes the sheet and Rescale sets its scale; then Paint fills the slots
 * whose chunk is missing, and Show draws the view from the sheet. The slots array records which
 * chunk each slot holds, and emptying an entry is what makes Paint draw it again.
 */
#include "map/terrain/chunk_sheet.h"

#include <utility>

namespace pallidora {
namespace {

constexpr float kChunkPixels = 64;
// For the chunks that an area's two edges cut, and its margin for filtering.
constexpr int kSpareChunks = 3;

struct Vertex {
  Vec2 position, world, uv;
};

// Two triangles, six vertices; each corner is a share of the rectangle's size, so the same corner
// is picked in all three rectangles.
void AddQuad(std::vector<Vertex>& vertices, const Rect& position, const Rect& world, const Rect& uv) {
  for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
    const auto of = [&](const Rect& rect) { return rect.Min() + rect.Size() * corner; };
    vertices.push_back({of(position), of(world), of(uv)});
  }
}

}  // namespace

const char* const ChunkSheet::kVertexShader = R"(
uniform mat3 view;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerWorld;
layout(location = 2) in vec2 cornerUv;
out vec2 world;
out vec2 uv;
void main() {
  world = cornerWorld;
  uv = cornerUv;
  gl_Position = vec4((view * vec3(position, 1.0)).xy, 0.0, 1.0);
})";

Rect ChunkSheet::AreaOf(glm::ivec2 chunk) const {
  const float side = kChunkPixels / pixelsPerUnit;
  return Rect::FromCorners(Vec2(chunk) * side, Vec2(chunk + 1) * side);
}

void ChunkSheet::Invalidate(const Rect& area) {
  for (auto& chunk : slots) {
    if (chunk && AreaOf(*chunk).Overlaps(area)) chunk.reset();
  }
}

void ChunkSheet::Reserve(Vec2 pixels) {
  // The sheet never shrinks. For 1000 pixels, 1000 / 64 is cut to 15, and the spare chunks make it
  // 18.
  const glm::ivec2 needed = glm::max(slotCount, glm::ivec2(pixels / kChunkPixels) + kSpareChunks);
  if (needed == slotCount) return;
  slotCount = needed;
  const glm::ivec2 size = slotCount * static_cast<int>(kChunkPixels);
  target.emplace(PixelSize{size.x, size.y}, Texture::Filter::Linear, Texture::Wrap::Repeat);
  // The new texture holds nothing yet, and a chunk's slot depends on slotCount, so every entry is
  // forgotten.
  slots.assign(slotCount.x * slotCount.y, std::nullopt);
}

void ChunkSheet::Rescale(float newPixelsPerUnit) {
  pixelsPerUnit = newPixelsPerUnit;
  std::ranges::fill(slots, std::nullopt);
}

bool ChunkSheet::Paint(DrawContext& context, const Shader& painter, const Rect& area, float mostShare) {
  // Two texels more on each side, so that filtering at the edge finds painted neighbours.
  const Rect withMargin = area.Grown(2 / pixelsPerUnit);
  const glm::ivec2 first = glm::floor(withMargin.Min() * pixelsPerUnit / kChunkPixels);
  const glm::ivec2 last = glm::floor(withMargin.Max() * pixelsPerUnit / kChunkPixels);
  const Vec2 chunks = last - first + 1;
  // Rounded up, so that a small share still gets on: 5 by 3 chunks at a share of 0.25 allow 4.
  int allowance = static_cast<int>(std::ceil(chunks.x * chunks.y * mostShare));

  std::vector<Vertex> vertices;
  for (glm::ivec2 chunk = first; chunk.y <= last.y; ++chunk.y) {
    for (chunk.x = first.x; chunk.x <= last.x; ++chunk.x) {
      // The remainder of a negative number is negative, hence the second step: with 18 slots,
      // chunk -1 gives -1, then 17.
      const glm::ivec2 slot = (chunk % slotCount + slotCount) % slotCount;
      std::optional<glm::ivec2>& held = slots[slot.y * slotCount.x + slot.x];
      // A chunk already held costs nothing. Each missing one uses up the allowance, which falls
      // below 0 only when one had to be skipped; the return value rests on that.
      if (held == chunk || --allowance < 0) continue;
      held = chunk;
      AddQuad(vertices, Rect::FromCorners(slot, slot + 1), AreaOf(chunk), {});
    }
  }
  if (vertices.empty()) return true;

  mesh.Update(vertices);
  painter.Set("pixel", 1 / pixelsPerUnit);
  // The sheet is addressed in slots here, matching the quads, which are each one slot wide.
  context.DrawInto(*target, Rect::FromCorners({0, 0}, slotCount),
                   [&](DrawContext& sheet) { sheet.Draw(mesh, painter, Blend::Opaque); });
  return allowance >= 0;
}

void ChunkSheet::Show(DrawContext& context, const Shader& shader) {
  const Rect& view = context.Visible();
  const Vec2 size = Vec2(slotCount) * kChunkPixels;
  // On whole texels, so that filtering does not soften the edges.
  const Vec2 corner = glm::mod(glm::round(view.Min() * pixelsPerUnit), size);
  std::vector<Vertex> vertices;
  // The far corner may lie beyond 1, where the texture repeats: on a sheet of 1152 texels, a view
  // 1000 wide from 1100 runs from 0.95 to 1.82.
  AddQuad(vertices, view, view, Rect::FromCorners(corner / size, (corner + view.Size() * pixelsPerUnit) / size));
  mesh.Update(vertices);
  target->Content().Bind();
  shader.Set("pixel", 1 / context.PixelsPerUnit());
  context.Draw(mesh, shader, Blend::Opaque);
}

}  // namespace pallidora
