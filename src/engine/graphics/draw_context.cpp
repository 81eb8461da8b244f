/*
 * Carries out one pass over a framebuffer. The constructor derives the mapping from the visible
 * rectangle to clip space and binds the target; Draw and Clear then rely on that GL state, so
 * DrawInto and CopyTo, which disturb it, end with Bind. Colours are premultiplied throughout, and
 * nested passes add to the same draw count.
 */
#include "engine/graphics/draw_context.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace pallidora {

DrawContext::DrawContext(unsigned framebuffer, PixelSize size, const Rect& visible, YAxis yAxis, int& drawCalls)
    : framebuffer(framebuffer), size(size), visible(visible), drawCalls(drawCalls) {
  const Vec2 halfPixels = Vec2(size.width, size.height) / 2.f;
  // Clip space runs from -1 to 1. For x from 0 to 16 the scale is 0.125 and the offset -1, so 16
  // lands at 1. A negative y scale puts the smallest y on top.
  const Vec2 scale = Vec2(2, yAxis == YAxis::Up ? 2 : -2) / visible.Size();
  toClipSpace = Affine::From(-visible.Center() * scale, scale);
  toPixels = Affine::From(halfPixels, halfPixels) * toClipSpace;
  Bind();
}

void DrawContext::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.width, size.height);
  if (!clip) return glDisable(GL_SCISSOR_TEST);
  const Rect onTarget = clip->Intersection(Rect::FromCorners({0, 0}, {size.width, size.height}));
  // Rounding the corners, not the size, makes clips that share an edge meet without gap or
  // overlap.
  const glm::ivec2 min = glm::round(onTarget.Min()), max = glm::round(onTarget.Max());
  glEnable(GL_SCISSOR_TEST);
  glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

void DrawContext::SetClip(const std::optional<Rect>& pixels) {
  clip = pixels;
  Bind();
}

void DrawContext::Draw(const Mesh& mesh, const Shader& shader, Blend blend) {
  if (blend == Blend::Opaque) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  shader.Set("view", toClipSpace);
  mesh.Draw();
  ++drawCalls;
}

void DrawContext::Clear(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  // The scissor applies to clearing too, so a clip confines it.
  glClear(GL_COLOR_BUFFER_BIT);
}

void DrawContext::DrawInto(RenderTarget& target, const Rect& area, const std::function<void(DrawContext&)>& draw) {
  DrawContext inner(target.Framebuffer(), target.Size(), area, YAxis::Up, drawCalls);
  draw(inner);
  Bind();
}

void DrawContext::CopyTo(RenderTarget& target) {
  // A scissor would also cut off the blit; Bind restores it.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.Framebuffer());
  glBlitFramebuffer(0, 0, size.width, size.height, 0, 0, target.Size().width, target.Size().height, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  ++drawCalls;
  Bind();
}

Bitmap DrawContext::ReadBack() {
  Bitmap bitmap(size.width, size.height);
  Bind();
  glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
  // GL returns the bottom row first. With 5 rows, 0 and 4 swap, then 1 and 3, and row 2 stays.
  for (int y = 0; y < size.height / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.width, &bitmap.At(0, size.height - 1 - y));
  }
  for (Pixel& pixel : bitmap.Pixels()) pixel = pixel.Straightened();
  return bitmap;
}

}  // namespace pallidora
