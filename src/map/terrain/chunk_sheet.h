#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/draw_context.h"

namespace pallidora {

// A texture that wraps around and holds square chunks of the map, all painted at one scale.
//
// The shaders given to it are built on kVertexShader, which hands on `world` and the sheet's `uv`.
class ChunkSheet {
 public:
  static const char* const kVertexShader;

  // Grows, if need be, until any area of so many pixels fits.
  void Reserve(Vec2 pixels);
  // Forgets what has been painted.
  void Rescale(float newPixelsPerUnit);
  float PixelsPerUnit() const { return pixelsPerUnit; }
  // Has an area of the map painted again when it is next asked for.
  void Invalidate(const Rect& area);

  // Paints what is missing of an area, but no more than `mostShare` of it. True when nothing is missing any more.
  bool Paint(DrawContext& context, const Shader& painter, const Rect& area, float mostShare = 1);
  // Covers the view, with the sheet on texture unit 0.
  void Show(DrawContext& context, const Shader& shader);

 private:
  Rect AreaOf(glm::ivec2 chunk) const;

  std::optional<RenderTarget> target;
  Mesh mesh{Mesh::Attribute::Float2, Mesh::Attribute::Float2, Mesh::Attribute::Float2};
  glm::ivec2 slotCount{0, 0};
  // The chunk of the map that each slot holds.
  std::vector<std::optional<glm::ivec2>> slots;
  float pixelsPerUnit = 1;
};

}  // namespace pallidora
