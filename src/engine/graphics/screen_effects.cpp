/*
 * Runs passes that cover a whole target, each a fragment shader drawn over one unit square. Blur
 * shrinks the target in two halvings, smears that along x and then y, and lays the result over the
 * target. Grading has its caller draw off screen and brings the picture through a table, or lets
 * it draw directly when there is no table to apply. The off-screen targets are kept between calls,
 * and uniforms are set through Program before Cover draws.
 */
#include "engine/graphics/screen_effects.h"

#include "engine/base/log.h"
#include "engine/graphics/sprite_format.h"
#include "engine/graphics/sprite_image.h"

namespace pallidora {
namespace {

constexpr const char* kCoverShader = R"(
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() {
  uv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";

// Nine taps of a Gaussian along one axis.
constexpr const char* kSmearShader = R"(
uniform sampler2D source;
uniform vec2 stride;
in vec2 uv;
out vec4 result;
vec4 Pair(float away) { return texture(source, uv + stride * away) + texture(source, uv - stride * away); }
void main() {
  result = texture(source, uv) * 0.2270 + Pair(1.0) * 0.1946 + Pair(2.0) * 0.1216 + Pair(3.0) * 0.0541 +
           Pair(4.0) * 0.0162;
})";
// The standard deviation of that kernel, in strides.
constexpr float kSmearDeviation = 1.7f;
// The low resolution alone blurs this much, so a smaller radius is had by fading the result in.
constexpr float kSmallestBlurRadius = 3;

constexpr const char* kShowShader = R"(
uniform sampler2D source;
uniform float opacity;
in vec2 uv;
out vec4 result;
void main() { result = texture(source, uv) * opacity; })";

constexpr int kSteps = sprite_format::kLookupSteps;
// A sampler uniform that is never set reads unit 0, as `source` does here, so the table needs
// another unit.
constexpr int kTableUnit = 1;

// Blue picks two neighbouring slices and mixes them: with 16 steps, blue 0.5 gives 7.5, half of
// slice 7 and half of slice 8. Adding 0.5 aims at texel centres, so red and green stay within
// their slice. At blue 1 the second sample lies beyond the last slice, but its weight is 0.
constexpr const char* kGradeShader = R"(
uniform sampler2D source;
uniform sampler2D table;
uniform float steps;
in vec2 uv;
out vec4 result;
void main() {
  vec4 color = texture(source, uv);
  vec3 cell = color.rgb * (steps - 1.0);
  float slice = floor(cell.b);
  vec2 at = (cell.rg + 0.5 + vec2(slice * steps, 0.0)) / vec2(steps * steps, steps);
  vec3 graded = mix(texture(table, at).rgb, texture(table, at + vec2(1.0 / steps, 0.0)).rgb, cell.b - slice);
  result = vec4(graded * color.a, color.a);
})";

// The squared distance is 0 in the centre, 1 at the middle of an edge and 2 in a corner, so only
// the corners reach full strength.
constexpr const char* kVignetteShader = R"(
uniform float strength;
in vec2 uv;
out vec4 result;
void main() {
  vec2 offset = uv * 2.0 - 1.0;
  result = vec4(0.0, 0.0, 0.0, strength * smoothstep(0.3, 2.0, dot(offset, offset)));
})";

// Rounds up, so 5 becomes 3 and 1 stays 1: a target never shrinks to nothing.
PixelSize Halved(PixelSize size) { return {(size.width + 1) / 2, (size.height + 1) / 2}; }

// Needs a table of the size that Load checks. With 16 steps a level is step * 17, so the texel at
// (35, 4) must be red 51, green 68, blue 34. One differing texel makes the table count.
bool IsNeutral(const Bitmap& table) {
  const auto level = [](int step) { return static_cast<std::uint8_t>(step * 255 / (kSteps - 1)); };
  for (int y = 0; y < table.Height(); ++y) {
    for (int x = 0; x < table.Width(); ++x) {
      if (table.At(x, y) != Pixel{level(x % kSteps), level(y), level(x / kSteps), 255}) return false;
    }
  }
  return true;
}

}  // namespace

const Shader& ScreenShader::Program() {
  if (!shader) shader.emplace(kCoverShader, fragmentSource);
  return *shader;
}

void ScreenShader::Cover(DrawContext& context, Blend blend) {
  if (!quad) {
    quad.emplace({Mesh::Attribute::Float2});
    quad->Update(std::vector<Vec2>{{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}});
  }
  context.Draw(*quad, Program(), blend);
}

BlurEffect::BlurEffect() : smear(kSmearShader), show(kShowShader) {}

void BlurEffect::Apply(DrawContext& context, float radiusInPixels) {
  const PixelSize size = context.Size();
  const PixelSize quarter = Halved(Halved(size));
  // The distance between taps in pixels of the full target: radius 8.5 gives 5. Dividing it by the
  // full size below turns it into uv, which holds at any resolution.
  const float stride = radiusInPixels / kSmearDeviation;
  context.CopyTo(RenderTarget::Resized(half, Halved(size)));
  context.DrawInto(*half, context.Visible(),
                   [&](DrawContext& pass) { pass.CopyTo(RenderTarget::Resized(blurred, quarter)); });
  Smear(context, *blurred, RenderTarget::Resized(smeared, quarter), {stride / size.width, 0});
  // The second pass writes back into `blurred`. The two need separate targets, as a pass cannot
  // sample the texture it is drawing to.
  Smear(context, *smeared, *blurred, {0, stride / size.height});

  // Radius 1.5 gives 0.5, which lays the blur over the sharp picture at half strength; from 3 on
  // it replaces the picture.
  const float opacity = std::min(radiusInPixels / kSmallestBlurRadius, 1.f);
  blurred->Content().Bind();
  show.Program().Set("opacity", opacity);
  show.Cover(context, opacity < 1 ? Blend::Premultiplied : Blend::Opaque);
}

void BlurEffect::Smear(DrawContext& context, const RenderTarget& from, RenderTarget& to, Vec2 stride) {
  context.DrawInto(to, context.Visible(), [&](DrawContext& pass) {
    from.Content().Bind();
    smear.Program().Set("stride", stride);
    smear.Cover(pass, Blend::Opaque);
  });
}

GradingEffect::GradingEffect() : grade(kGradeShader) {}

void GradingEffect::Apply(DrawContext& context, const SpriteRef& lookup,
                          const std::function<void(DrawContext&)>& draw) {
  if (lookup != loaded) Load(lookup);
  if (!table) return draw(context);

  // It has the target's own size, so each pixel reads one texel and needs no filtering.
  context.DrawInto(RenderTarget::Resized(ungraded, context.Size(), Texture::Filter::Nearest), context.Visible(), draw);
  table->Bind(kTableUnit);
  ungraded->Content().Bind();
  grade.Program().Set("table", kTableUnit);
  grade.Program().Set("steps", static_cast<float>(kSteps));
  grade.Cover(context, Blend::Opaque);
}

void GradingEffect::Load(const SpriteRef& lookup) {
  // Remembered before the checks, so a look-up that is refused is read and logged once, not at
  // each Apply.
  loaded = lookup;
  // The old table goes in any case; an empty one tells Apply to draw directly.
  table.reset();
  if (!lookup) return;
  const Bitmap colors = lookup->image->ReadLevel(0);
  if (colors.Size() != PixelSize{kSteps * kSteps, kSteps}) {
    LogError("{} is not a colour look-up texture", lookup->path);
  } else if (!IsNeutral(colors)) {
    table.emplace(colors);
  }
}

VignetteEffect::VignetteEffect() : darken(kVignetteShader) {}

void VignetteEffect::Apply(DrawContext& context, float strength) {
  if (strength <= 0) return;
  darken.Program().Set("strength", std::min(strength, 1.f));
  darken.Cover(context, Blend::Premultiplied);
}

}  // namespace pallidora
