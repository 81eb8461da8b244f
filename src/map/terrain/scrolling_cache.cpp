#include "map/terrain/scrolling_cache.h"

#include <utility>

namespace pallidora {
namespace {

constexpr float kChunkPixels = 64;
// While the camera zooms, the picture is stretched up to this much before it is painted anew.
constexpr float kMostStretch = 1.25f;
// Shares by which the zoom differs: from one frame to the next, and from the cache's.
constexpr float kZoomAtRest = 2e-5f;
constexpr float kZoomCut = 0.1f;
constexpr float kZoomExact = 4e-4f;

}  // namespace

const char* const ScrollingCache::kVertexShader = R"(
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

void ScrollingCache::AddQuad(std::vector<Vertex>& vertices, const Rect& position, const Rect& world, const Rect& uv) {
  for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
    const auto of = [&](const Rect& rect) { return rect.Min() + rect.Size() * corner; };
    vertices.push_back({of(position), of(world), of(uv)});
  }
}

Rect ScrollingCache::AreaOf(glm::ivec2 chunk) const {
  const float side = kChunkPixels / pixelsPerUnit;
  return Rect::FromCorners(Vec2(chunk) * side, Vec2(chunk + 1) * side);
}

void ScrollingCache::Invalidate(const Rect& area) {
  for (auto& chunk : slots) {
    if (chunk && AreaOf(*chunk).Overlaps(area)) chunk.reset();
  }
}

void ScrollingCache::FitTo(const DrawContext& context) {
  const Vec2 viewPixels(context.Size().width, context.Size().height);
  const glm::ivec2 needed = glm::max(slotCount, glm::ivec2(viewPixels * kMostStretch / kChunkPixels) + 3);
  if (needed != slotCount) {
    slotCount = needed;
    const glm::ivec2 size = slotCount * static_cast<int>(kChunkPixels);
    target.emplace(PixelSize{size.x, size.y}, Texture::Filter::Linear, Texture::Wrap::Repeat);
    slots.assign(slotCount.x * slotCount.y, std::nullopt);
  }

  const float wanted = context.PixelsPerUnit();
  const float change = std::abs(wanted / std::exchange(lastViewPixelsPerUnit, wanted) - 1);
  const float stretch = std::max(wanted / pixelsPerUnit, pixelsPerUnit / wanted);
  const bool isZooming = change > kZoomAtRest && change < kZoomCut;
  if (stretch > (isZooming ? kMostStretch : 1 + kZoomExact)) {
    pixelsPerUnit = wanted;
    std::ranges::fill(slots, std::nullopt);
  }
}

void ScrollingCache::Refresh(DrawContext& context, const Shader& painter) {
  const Rect inView = context.Visible().Grown(2 / pixelsPerUnit);
  const glm::ivec2 first = glm::floor(inView.Min() * pixelsPerUnit / kChunkPixels);
  const glm::ivec2 last = glm::floor(inView.Max() * pixelsPerUnit / kChunkPixels);

  std::vector<Vertex> vertices;
  for (glm::ivec2 chunk = first; chunk.y <= last.y; ++chunk.y) {
    for (chunk.x = first.x; chunk.x <= last.x; ++chunk.x) {
      const glm::ivec2 slot = (chunk % slotCount + slotCount) % slotCount;
      if (std::exchange(slots[slot.y * slotCount.x + slot.x], chunk) == chunk) continue;
      AddQuad(vertices, Rect::FromCorners(slot, slot + 1), AreaOf(chunk), {});
    }
  }
  if (vertices.empty()) return;

  mesh.Update(vertices);
  painter.Set("pixel", 1 / pixelsPerUnit);
  context.DrawInto(*target, Rect::FromCorners({0, 0}, slotCount),
                   [&](DrawContext& cache) { cache.Draw(mesh, painter, Blend::Opaque); });
}

void ScrollingCache::Show(DrawContext& context, const Shader& shader) {
  const Rect& view = context.Visible();
  const Vec2 size = Vec2(slotCount) * kChunkPixels;
  // On whole texels, so that filtering does not soften the edges.
  const Vec2 corner = glm::mod(glm::round(view.Min() * pixelsPerUnit), size);
  std::vector<Vertex> vertices;
  AddQuad(vertices, view, view, Rect::FromCorners(corner / size, (corner + view.Size() * pixelsPerUnit) / size));
  mesh.Update(vertices);
  target->Content().Bind();
  shader.Set("pixel", 1 / context.PixelsPerUnit());
  context.Draw(mesh, shader, Blend::Opaque);
}

}  // namespace pallidora
