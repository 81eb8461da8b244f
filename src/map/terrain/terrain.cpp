#include <optional>

#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/graphics/draw_context.h"
#include "engine/graphics/draw_list.h"
#include "engine/templates/template_binder.h"
#include "engine/templates/template_library.h"
#include "engine/world/graphic.h"
#include "map/terrain/terrain_chunk.h"
#include "map/terrain/waterways.h"

namespace pallidora {
namespace {

constexpr std::string_view kVertexShader = R"(
  uniform mat3 view;
  uniform float pixelsPerUnit;
  layout(location = 0) in vec2 position;
  layout(location = 1) in vec2 distances;
  layout(location = 2) in vec4 paint;
  out vec2 coverage;
  flat out vec4 color;
  void main() {
    coverage = distances * pixelsPerUnit + 0.5;
    color = paint;
    gl_Position = vec4((view * vec3(position, 1.0)).xy, 0.0, 1.0);
  })";
constexpr std::string_view kSolidShader = R"(
  flat in vec4 color;
  out vec4 pixel;
  void main() { pixel = color; })";
constexpr std::string_view kEdgeShader = R"(
  in vec2 coverage;
  flat in vec4 color;
  out vec4 pixel;
  void main() { pixel = color * clamp(min(coverage.x, coverage.y), 0.0, 1.0); })";

constexpr float kTileRadius = 0.9f;
// Blobs this close together add up, so each is far thinner than the river that they make.
constexpr float kRiverRadius = 0.45f;
constexpr float kSpreadSeconds = 0.9f;
// How far from its blob a patch can show.
constexpr float kPatchReach = 1.9f;
constexpr float kSeaMargin = 5;

// The islands in their sea, with the patches of ground that follow the tiles. See Relief for how they are painted.
class Terrain final : public Graphic {
 public:
  Rect LocalBounds() const override { return bounds; }

  void Draw(DrawList& list) const override {
    list.AddCustom([this](DrawContext& context) { Render(context); });
  }

  void Bind(TemplateBinder& bind) override {
    std::string path;
    bind.Required("relief", path);
    relief.emplace(TemplateLibrary::Current().Get(path));
  }

 private:
  // What a run of blobs follows: a tile's ground, or a river's source.
  struct Source {
    const TileGround* tile;
    bool isRiver;
    size_t firstBlob, blobCount;
    std::optional<GroundType> settledOn;
  };

  struct Gpu {
    using enum Mesh::Attribute;
    Shader solidShader{kVertexShader, kSolidShader};
    Shader edgeShader{kVertexShader, kEdgeShader};
    Mesh solid{Float2, Float2, Bytes4};
    Mesh edges{Float2, Float2, Bytes4};
    std::vector<const TerrainChunk*> uploaded;
  };

  void OnCreate() override {
    const std::vector<float> nothing(relief->shapes.size());
    Vec2 min{0, 0}, max{0, 0};
    for (const TileGround* tile : Player::Instance()->GetAllTileGround()) {
      sources.push_back({tile, false, blobs.size(), 1});
      blobs.push_back({tile->Object().Position(), kTileRadius, nothing});
      max = glm::max(max, blobs.back().center);
    }
    for (const Waterways::River& river : Waterways::Current().rivers) {
      sources.push_back({river.source, true, blobs.size(), river.course.size()});
      for (const Vec2 point : river.course) blobs.push_back({point, kRiverRadius, nothing});
    }

    bounds = Rect::FromCorners(min, max).Grown(kSeaMargin);
    for (float y = bounds.y; y < bounds.Max().y; y += TerrainChunk::kSide) {
      for (float x = bounds.x; x < bounds.Max().x; x += TerrainChunk::kSide) {
        chunks.push_back({.area = {x, y, TerrainChunk::kSide, TerrainChunk::kSide}});
      }
    }
  }

  void LateUpdate() override {
    const float step = GameController::Instance()->IsInGameplay() ? FrameTime() / kSpreadSeconds : 1;
    for (Source& source : sources) {
      const GroundType ground = source.tile->AreaCentre()._DisplayGroundType;
      if (source.settledOn != ground) Spread(source, ground, step);
    }
  }

  static bool Belongs(const Source& source, GroundType ground, const Relief::Shape& shape) {
    if (source.isRiver) {
      return shape.rivers == Relief::Rivers::All ||
             (shape.rivers == Relief::Rivers::Flowing && ground == GroundType::EGT_Lake);
    }
    return std::ranges::count(shape.heights, source.tile->_Height) +
               std::ranges::count(shape.grounds, static_cast<int>(ground)) >
           0;
  }

  void Spread(Source& source, GroundType ground, float step) {
    bool hasMoved = false;
    const std::span<Blob> run = std::span(blobs).subspan(source.firstBlob, source.blobCount);
    for (size_t shape = 0; shape < relief->shapes.size(); ++shape) {
      const float now = run.front().shares[shape];
      const float next = std::clamp(now + (Belongs(source, ground, relief->shapes[shape]) ? step : -step), 0.f, 1.f);
      for (Blob& blob : run) blob.shares[shape] = next;
      hasMoved |= next != now;
    }
    source.settledOn = hasMoved || step == 0 ? std::nullopt : std::optional(ground);
    if (!hasMoved) return;
    for (TerrainChunk& chunk : chunks) {
      const Rect reach = chunk.area.Grown(kPatchReach);
      chunk.isStale =
          chunk.isStale || std::ranges::any_of(run, [&](const Blob& blob) { return reach.Contains(blob.center); });
    }
  }

  // Chunks are built when they are first seen, and the meshes are sent again only when those in view change.
  void Render(DrawContext& context) const {
    if (!gpu) gpu.emplace();
    std::vector<const TerrainChunk*> inView;
    bool anyRebuilt = false;
    for (TerrainChunk& chunk : chunks) {
      if (!chunk.area.Overlaps(context.Visible())) continue;
      anyRebuilt |= chunk.isStale;
      if (chunk.isStale) chunk.Build(*relief, blobs);
      inView.push_back(&chunk);
    }
    if (anyRebuilt || inView != gpu->uploaded) {
      gpu->solid.Update(Gather(inView, &TerrainChunk::solid));
      gpu->edges.Update(Gather(inView, &TerrainChunk::edges));
      gpu->uploaded = std::move(inView);
    }
    context.Draw(gpu->solid, gpu->solidShader, Blend::Opaque);
    gpu->edgeShader.Set("pixelsPerUnit", context.PixelsPerUnit());
    context.Draw(gpu->edges, gpu->edgeShader);
  }

  using Vertices = std::vector<TerrainChunk::Vertex>;

  static Vertices Gather(const std::vector<const TerrainChunk*>& from, Vertices TerrainChunk::*mesh) {
    Vertices all;
    for (const TerrainChunk* chunk : from) all.insert(all.end(), (chunk->*mesh).begin(), (chunk->*mesh).end());
    return all;
  }

  std::optional<Relief> relief;
  std::vector<Source> sources;
  std::vector<Blob> blobs;
  Rect bounds;
  mutable std::vector<TerrainChunk> chunks;
  mutable std::optional<Gpu> gpu;
};

}  // namespace

PALLIDORA_COMPONENT(Terrain);

}  // namespace pallidora
