#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace pallidora {

// A round piece of a shape.
struct Blob {
  Vec2 centre;
  float radius;
};

// A number for every point of the map, kept on a coarse grid. As a shape, it is the distance inside the outline.
class Field {
 public:
  static constexpr Rect kArea{-8, -6, 76, 40};
  static constexpr int kSamplesPerUnit = 3;
  static constexpr int kColumns = static_cast<int>(kArea.width) * kSamplesPerUnit;
  static constexpr int kRows = static_cast<int>(kArea.height) * kSamplesPerUnit;

  explicit Field(float value = 0) : samples(kColumns * kRows, value) {}

  // The blobs melted into one wobbly shape, measured out to `reach` beyond its outline.
  static Field Merge(std::span<const Blob> blobs, float reach);

  float At(Vec2 point) const;
  std::span<const float> Samples() const { return samples; }
  float& operator[](int index) { return samples[index]; }

  // Calls `visit(index, x, y)` for the samples in the square that extends `reach` from `centre`.
  static void ForEachNear(Vec2 centre, float reach, auto visit) {
    const glm::ivec2 first = glm::max(glm::ivec2(ToGrid(centre - reach)), {0, 0});
    const glm::ivec2 last = glm::min(glm::ivec2(ToGrid(centre + reach)), {kColumns - 1, kRows - 1});
    for (int row = first.y; row <= last.y; ++row) {
      const float y = kArea.y + (static_cast<float>(row) + 0.5f) / kSamplesPerUnit;
      for (int column = first.x; column <= last.x; ++column) {
        visit(row * kColumns + column, kArea.x + (static_cast<float>(column) + 0.5f) / kSamplesPerUnit, y);
      }
    }
  }

 private:
  static Vec2 ToGrid(Vec2 point) { return (point - kArea.Min()) * static_cast<float>(kSamplesPerUnit) - 0.5f; }
  void Soften(int stride);

  std::vector<float> samples;
};

}  // namespace pallidora
