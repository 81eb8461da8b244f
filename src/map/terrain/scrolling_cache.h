#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/draw_context.h"

namespace pallidora {

// Keeps what a costly shader has painted of the map, pixel for pixel, in a texture that wraps around. A still view
// paints nothing and a moving one only the chunks that come in sight.
//
// Both shaders given to it are built on kVertexShader, which hands on `world` and the cache's `uv`.
class ScrollingCache {
 public:
  static const char* const kVertexShader;

  // Has an area of the map painted again when it is next in view.
  void Invalidate(const Rect& area);
  // A frame takes the next three steps. This one follows the view's size and zoom.
  void FitTo(const DrawContext& context);
  // Paints what is missing of the context's view.
  void Refresh(DrawContext& context, const Shader& painter);
  // Covers the view, with the cache on texture unit 0.
  void Show(DrawContext& context, const Shader& shader);

 private:
  struct Vertex {
    Vec2 position, world, uv;
  };

  static void AddQuad(std::vector<Vertex>& vertices, const Rect& position, const Rect& world, const Rect& uv);
  Rect AreaOf(glm::ivec2 chunk) const;

  std::optional<RenderTarget> target;
  Mesh mesh{Mesh::Attribute::Float2, Mesh::Attribute::Float2, Mesh::Attribute::Float2};
  glm::ivec2 slotCount{0, 0};
  // The chunk of the map that each slot holds.
  std::vector<std::optional<glm::ivec2>> slots;
  float pixelsPerUnit = 1;
  float lastViewPixelsPerUnit = 1;
};

}  // namespace pallidora
