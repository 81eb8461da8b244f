/*
 * Collects quads as four vertices each and turns all that wait into one draw call. Textured quads
 * wait until Flush, which uploads the atlas first, so that pictures inserted since the last draw
 * are there to be sampled. A plain fill flushes what waits before it and is then drawn alone,
 * which keeps the painting order. Indices are made only when drawing and reused by later batches.
 */
#include "engine/graphics/quad_batch.h"

namespace pallidora {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
uniform vec2 targetSize;
uniform vec2 atlasSize;
out vec2 uv;
flat out vec4 tint;
void main() {
  gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
  uv = texel / atlasSize;
  tint = color;
})";

constexpr const char* kTexturedShader = R"(
uniform sampler2D atlas;
in vec2 uv;
flat in vec4 tint;
out vec4 result;
void main() { result = texture(atlas, uv) * tint; })";

constexpr const char* kPlainShader = R"(
flat in vec4 tint;
out vec4 result;
void main() { result = tint; })";

constexpr std::size_t kVerticesPerQuad = 4;
// Two triangles that share the diagonal from corner 1 to corner 2, so Add must push top left, top
// right, bottom left, bottom right.
constexpr std::array<std::uint32_t, 6> kQuadCorners = {0, 1, 2, 2, 1, 3};

Pixel Premultiplied(Color color) {
  const float alpha = std::clamp(color.a, 0.f, 1.f);
  const auto byte = [alpha](float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.f, 1.f) * alpha * 255 + 0.5f);
  };
  // The lambda multiplies by alpha, so byte(1) is alpha itself: red 1 at alpha 0.5 gives 128 for
  // both.
  return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

}  // namespace

QuadBatch::QuadBatch()
    : textured(kVertexShader, kTexturedShader),
      plain(kVertexShader, kPlainShader),
      mesh({Mesh::Attribute::Float2, Mesh::Attribute::Float2, Mesh::Attribute::Bytes4}) {}

void QuadBatch::Flush() {
  if (vertices.empty()) return;
  atlas.Upload();
  atlas.Content().Bind();
  textured.Set("atlasSize", Vec2(atlas.Content().Size().width, atlas.Content().Size().height));
  Draw(textured, Blend::Premultiplied);
}

void QuadBatch::RenewAtlas() {
  // Waiting vertices hold texels of the old contents, so they must be drawn before the atlas is
  // emptied.
  Flush();
  atlas.Empty();
}

void QuadBatch::EndGathering() {
  isGathering = false;
  isGatheringFull = false;
  atlas.Upload();
}

void QuadBatch::Add(const Rect& rect, const Affine& toPixels, Vec2 from, Vec2 to, Color tint) {
  if (isGathering) return;
  const Pixel color = Premultiplied(tint);
  const float right = rect.x + rect.width, bottom = rect.y + rect.height;
  vertices.push_back({toPixels.Apply(Vec2(rect.x, rect.y)), from, color});
  vertices.push_back({toPixels.Apply(Vec2(right, rect.y)), {to.x, from.y}, color});
  vertices.push_back({toPixels.Apply(Vec2(rect.x, bottom)), {from.x, to.y}, color});
  vertices.push_back({toPixels.Apply(Vec2(right, bottom)), to, color});
}

void QuadBatch::AddPlain(const Rect& rect, const Affine& toPixels, Color color) {
  if (isGathering) return;
  // Draw takes every waiting vertex with one shader, so the plain quad must be alone.
  Flush();
  Add(rect, toPixels, {}, {}, color);
  Draw(plain, color.a >= 1 ? Blend::Opaque : Blend::Premultiplied);
}

const Atlas::Slot* QuadBatch::Insert(const Atlas::Key& key, const Atlas::Picture& picture) {
  if (const Atlas::Slot* slot = atlas.Insert(key, picture)) return slot;
  RenewAtlas();
  return atlas.Insert(key, picture);
}

void QuadBatch::Draw(const Shader& shader, Blend blend) {
  const std::size_t quads = vertices.size() / kVerticesPerQuad;
  // Starts after the quads that already have indices: with 12 stored, a batch of 5 adds those of
  // quads 2 to 4.
  for (std::size_t quad = indices.size() / kQuadCorners.size(); quad < quads; ++quad) {
    for (const std::uint32_t corner : kQuadCorners) indices.push_back(quad * kVerticesPerQuad + corner);
  }
  // An earlier, larger batch may have left more indices than this one has vertices for.
  mesh.Update(vertices, std::span(indices).first(quads * kQuadCorners.size()));
  shader.Set("targetSize", Vec2(context->Size().width, context->Size().height));
  context->Draw(mesh, shader, blend);
  vertices.clear();
}

}  // namespace pallidora
