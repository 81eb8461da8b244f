#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace pallidora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

// An axis-aligned rectangle; (x, y) is the corner with the smallest coordinates.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static Rect Around(Vec2 center, Vec2 size) { return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  bool Contains(const Rect& other) const { return Contains(other.Min()) && Contains(other.Max()); }
  bool Overlaps(const Rect& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
  }
  Rect Grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
  Rect Moved(Vec2 by) const { return {x + by.x, y + by.y, width, height}; }
  Rect Union(const Rect& other) const {
    return FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
  }
  Rect Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
  }
  bool operator==(const Rect&) const = default;
};

// Straight (not premultiplied) colour, each channel from 0 to 1. White by default, the neutral tint.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Grey(float level) { return {level, level, level, 1}; }
  static constexpr Color FromHex(unsigned rgb) {
    return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, 1};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color Faded(float factor) const { return {r, g, b, a * factor}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

// A 2D transform: a point p becomes xAxis * p.x + yAxis * p.y + origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  // Scales, then turns from the x axis towards the y axis, then moves.
  static Affine From(Vec2 position, Vec2 scale = {1, 1}, float degrees = 0) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {{cosine * scale.x, sine * scale.x}, {-sine * scale.y, cosine * scale.y}, position};
  }

  Vec2 ApplyToVector(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
  Vec2 Apply(Vec2 p) const {
    return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
  }
  // The smallest upright rectangle around the transformed one.
  Rect Apply(const Rect& rect) const {
    return Rect::Around(Apply(rect.Center()), {std::abs(xAxis.x) * rect.width + std::abs(yAxis.x) * rect.height,
                                               std::abs(xAxis.y) * rect.width + std::abs(yAxis.y) * rect.height});
  }
  Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // A transform that has been scaled to nothing has no inverse; it gives one that sends everything to the origin.
  Affine Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-12f) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
  }
};

// The point at `t` (0 to 1) of the curve from `begin` to `end` that bends towards `control`.
template <typename Point>
Point QuadraticBezier(Point begin, Point control, Point end, float t) {
  return (1 - t) * (1 - t) * begin + 2 * t * (1 - t) * control + t * t * end;
}

}  // namespace pallidora
