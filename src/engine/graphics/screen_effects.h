#pragma once

#include <optional>

#include "engine/graphics/draw_context.h"
#include "engine/graphics/sprite.h"

// Effects that cover a whole target.
namespace pallidora {

// A fragment shader run over every pixel of a target, with `in vec2 uv` from (0, 0) at the lower left to (1, 1).
// It is compiled at its first use, to keep it out of the start-up time.
class ScreenShader {
 public:
  explicit ScreenShader(const char* fragmentSource) : fragmentSource(fragmentSource) {}

  const Shader& Program();
  void Cover(DrawContext& context, Blend blend);

 private:
  const char* fragmentSource;
  std::optional<Shader> shader;
  std::optional<Mesh> quad;
};

// A Gaussian blur, worked out at a quarter of the resolution.
class BlurEffect {
 public:
  BlurEffect();

  void Apply(DrawContext& context, float radiusInPixels);

 private:
  void Smear(DrawContext& context, const RenderTarget& from, RenderTarget& to, Vec2 stride);

  ScreenShader smear;
  ScreenShader show;
  std::optional<RenderTarget> half;
  std::optional<RenderTarget> smeared;
  std::optional<RenderTarget> blurred;
};

// Replaces every colour by the one that a look-up texture gives for it.
class GradingEffect {
 public:
  GradingEffect();

  // Shows what `draw` draws, graded. With no look-up, or a neutral one, it draws straight onto the target.
  void Apply(DrawContext& context, const SpriteRef& lookup, const std::function<void(DrawContext&)>& draw);

 private:
  void Load(const SpriteRef& lookup);

  ScreenShader grade;
  SpriteRef loaded;
  std::optional<Texture> table;
  std::optional<RenderTarget> ungraded;
};

// Darkens a target towards its corners.
class VignetteEffect {
 public:
  VignetteEffect();

  void Apply(DrawContext& context, float strength);

 private:
  ScreenShader darken;
};

}  // namespace pallidora
