#include "map/terrain/terrain_chunk.h"

#include <array>

namespace pallidora {
namespace {

constexpr int kColumns = TerrainChunk::kCells + 1;
constexpr int kRows = kColumns + TerrainChunk::kDeepestDrop;
// How softly blobs flow together, and how far the widest band lies from one.
constexpr float kSoftness = 0.32f;
constexpr float kReach = 4.6f;
constexpr float kFarAway = 10;
// Half a pixel at the widest zoom.
constexpr float kFeather = 0.02f;

// A value for each corner of the chunk's cells, row by row from the bottom.
using Samples = std::array<float, kColumns * kRows>;

Vec2 Corner(const Rect& area, int column, int row) { return area.Min() + Vec2(column, row) * TerrainChunk::kCell; }

// A slow sway of the whole plane, which hides the grid that the blobs stand on.
Vec2 Wobble(Vec2 p) {
  return p + Vec2{0.16f * std::sin(0.9f * p.y + 0.35f * p.x) + 0.06f * std::sin(2.3f * p.y - 1.1f * p.x + 2),
                  0.16f * std::sin(0.8f * p.x - 0.3f * p.y + 1) + 0.06f * std::sin(2.1f * p.x + 1.3f * p.y)};
}

// For each shape, roughly how far inside it each corner lies. Empty for a shape with no blob nearby.
std::vector<std::vector<float>> MeasureShapes(const Rect& area, size_t shapeCount, std::span<const Blob> blobs) {
  std::array<Vec2, kColumns * kRows> points;
  for (int i = 0; i < std::ssize(points); ++i) points[i] = Wobble(Corner(area, i % kColumns, i / kColumns));

  std::vector<std::vector<float>> depths(shapeCount);
  Samples pull;
  for (const Blob& blob : blobs) {
    if (glm::distance(blob.center, glm::clamp(blob.center, area.Min(), area.Max())) > kReach * blob.radius) continue;
    for (size_t i = 0; i < pull.size(); ++i) {
      const float dx = points[i].x - blob.center.x, dy = points[i].y - blob.center.y;
      pull[i] = std::exp((blob.radius - std::sqrt(dx * dx + dy * dy)) / kSoftness);
    }
    for (size_t shape = 0; shape < shapeCount; ++shape) {
      // The cube makes a patch widen at an even pace, as the pull falls off exponentially.
      const float weight = blob.shares[shape] * blob.shares[shape] * blob.shares[shape];
      if (weight == 0) continue;
      depths[shape].resize(pull.size());
      float* sums = depths[shape].data();
      for (size_t i = 0; i < pull.size(); ++i) sums[i] += weight * pull[i];
    }
  }
  for (std::vector<float>& shape : depths) {
    for (float& depth : shape) depth = std::max(kSoftness * std::log(depth), -kFarAway);
  }
  return depths;
}

// One band over the chunk.
struct Layer {
  std::uint32_t color;
  std::array<Vec2, kColumns * kColumns> distances;

  std::array<Vec2, 4> CornersOf(int column, int row) const {
    const Vec2* first = &distances[row * kColumns + column];
    return {first[0], first[1], first[kColumns], first[kColumns + 1]};
  }
};

std::vector<Layer> CutLayers(const Rect& area, const Relief& relief, const std::vector<std::vector<float>>& depths) {
  std::vector<Layer> layers;
  for (const Relief::Band& band : relief.bands) {
    const std::vector<float>& shape = depths[band.shape];
    if (shape.empty() || std::ranges::max(shape) + band.grow + band.scallop < -kFeather) continue;
    const bool hasMask = band.mask != Relief::kNoShape;
    Layer& layer = layers.emplace_back(Layer{band.color, {}});
    for (int i = 0; i < std::ssize(layer.distances); ++i) {
      const float wave = band.scallop == 0 ? 0 : band.scallop * std::sin(11 * Corner(area, i % kColumns, 0).x);
      const float maskDepth = !hasMask ? kFarAway : depths[band.mask].empty() ? -kFarAway : depths[band.mask][i];
      layer.distances[i] = {shape[i + band.dropRows * kColumns] + band.grow + wave,
                            band.maskSide * (maskDepth + band.maskGrow)};
    }
  }
  return layers;
}

enum class Cover { None, Part, Whole };

Cover CoverOf(const std::array<Vec2, 4>& corners) {
  const auto most = [&](int which) {
    return std::max({corners[0][which], corners[1][which], corners[2][which], corners[3][which]});
  };
  const auto least = [&](int which) {
    return std::min({corners[0][which], corners[1][which], corners[2][which], corners[3][which]});
  };
  if (most(0) < -kFeather || most(1) < -kFeather) return Cover::None;
  return least(0) > kFeather && least(1) > kFeather ? Cover::Whole : Cover::Part;
}

void AddQuad(std::vector<TerrainChunk::Vertex>& mesh, Vec2 min, Vec2 max, const std::array<Vec2, 4>& distances,
             std::uint32_t color) {
  for (const int corner : {0, 1, 2, 2, 1, 3}) {
    mesh.push_back({{corner % 2 ? max.x : min.x, corner / 2 ? max.y : min.y}, distances[corner], color});
  }
}

}  // namespace

void TerrainChunk::Build(const Relief& relief, std::span<const Blob> blobs) {
  const std::vector<Layer> layers = CutLayers(area, relief, MeasureShapes(area, relief.shapes.size(), blobs));
  solid.clear();
  edges.clear();
  isStale = false;

  std::vector<const Layer*> crossing;
  for (int row = 0; row < kCells; ++row) {
    const Layer* run = nullptr;
    int runStart = 0;
    for (int column = 0; column <= kCells; ++column) {
      // From the top band down to the first that hides all below it.
      const Layer* base = nullptr;
      crossing.clear();
      for (auto layer = layers.rbegin(); column < kCells && !base && layer != layers.rend(); ++layer) {
        const Cover cover = CoverOf(layer->CornersOf(column, row));
        if (cover == Cover::Whole && layer->color >> 24 == 0xff) {
          base = &*layer;
        } else if (cover != Cover::None) {
          crossing.push_back(&*layer);
        }
      }
      for (auto layer = crossing.rbegin(); layer != crossing.rend(); ++layer) {
        AddQuad(edges, Corner(area, column, row), Corner(area, column + 1, row + 1), (*layer)->CornersOf(column, row),
                (*layer)->color);
      }
      if (base == run) continue;
      if (run) AddQuad(solid, Corner(area, runStart, row), Corner(area, column, row + 1), {}, run->color);
      run = base;
      runStart = column;
    }
  }
}

}  // namespace pallidora
