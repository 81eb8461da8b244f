#pragma once

#include <functional>
#include <optional>

#include "engine/base/math.h"
#include "engine/graphics/gpu.h"

namespace pallidora {

// How a mesh's colours meet what is already there. Opaque is much the cheaper on a software renderer.
enum class Blend { Opaque, Premultiplied };

// One pass over one target: where drawing goes and how the list's space maps onto it.
class DrawContext {
 public:
  enum class YAxis { Up, Down };

  // Starts drawing into `framebuffer` (0 is the screen), which shows `visible`, adding to the count `drawCalls`.
  DrawContext(unsigned framebuffer, PixelSize size, const Rect& visible, YAxis yAxis, int& drawCalls);

  // Draws with the shader's `uniform mat3 view`, if it has one, leading from the list's space to clip space:
  // `gl_Position = vec4((view * vec3(position, 1.0)).xy, 0.0, 1.0)`.
  void Draw(const Mesh& mesh, const Shader& shader, Blend blend = Blend::Premultiplied);
  void Clear(Color color);
  // Runs `draw` in a pass of its own over `target`, which shows `area` with y up, and then resumes this pass.
  void DrawInto(RenderTarget& target, const Rect& area, const std::function<void(DrawContext&)>& draw);
  // Copies all that this pass has drawn into `target`, scaling it bilinearly.
  void CopyTo(RenderTarget& target);
  // The target's pixels, with alpha made straight again.
  Bitmap ReadBack();
  // Keeps drawing within a rectangle of target pixels, counted from the lower left corner; none lifts the limit.
  void SetClip(const std::optional<Rect>& pixels);

  const Rect& Visible() const { return visible; }
  PixelSize Size() const { return size; }
  // From the list's space to target pixels, counted from the lower left corner.
  const Affine& ToPixels() const { return toPixels; }
  float PixelsPerUnit() const { return static_cast<float>(size.height) / visible.height; }

 private:
  void Bind() const;

  unsigned framebuffer;
  PixelSize size;
  Rect visible;
  Affine toPixels;
  Affine toClipSpace;
  std::optional<Rect> clip;
  int& drawCalls;
};

}  // namespace pallidora
