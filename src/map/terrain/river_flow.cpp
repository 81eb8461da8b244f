/*
 * Runs the water of one river along its course. The constructor walks the course once to find the
 * falls and the mouth, Advance moves the reach, and Draw puts foam only where IsWetAt finds water.
 * Places are measured from the spring but the reach from the lake, so the river fills upstream and
 * downstream at once.
 */
#include "map/terrain/river_flow.h"

#include "core/player/player.h"

namespace pallidora {
namespace {

constexpr float kFillSpeed = 3;
// The water tapers to nothing over about this much of its reach.
constexpr float kFrontLength = 2.5f;
constexpr float kStreakSpacing = 0.55f;
constexpr float kStreakSpeed = 0.3f;
constexpr float kFallsPerSecond = 1.1f;
constexpr Color kFoam{0.97f, 1, 0.99f};

// From 0 to 1, and far from that of the numbers next to it.
float Spread(int number) { return glm::fract(static_cast<float>(number) * 0.618f); }
// Takes the whole turns off while still in double, so that the fraction stays fine after a long
// time.
float Cycle(double turns) { return static_cast<float>(turns - std::floor(turns)); }
// 0 at both ends of a life that runs from 0 to 1.
float Swell(float life) { return 4 * life * (1 - life); }

// The box is built around the origin, then turned and moved. So `along` has to be of unit length,
// or it would scale the pill as well.
void AddPill(DrawList& list, Vec2 centre, Vec2 size, Vec2 along, float opacity) {
  list.AddRoundedRect(Rect::Around({0, 0}, size), size.y / 2, {along, {-along.y, along.x}, centre},
                      kFoam.Faded(opacity));
}

}  // namespace

RiverFlow::RiverFlow(const Watercourse& course, const TerrainShape& shape)
    : course(&course), source(Player::Instance()->GetTileByTag(course.sourceTag)) {
  for (float distance = 0; distance < course.Length(); distance += Watercourse::kStep / 2) {
    const int next = shape.TerraceAt(course.PointAt(distance + Watercourse::kStep / 2));
    // A step from terrace 2 to 1 makes a fall; one from 1 to 0 does not.
    if (next > 0 && next < shape.TerraceAt(course.PointAt(distance))) brinks.push_back(distance);
    if (shape.coast.At(course.PointAt(distance)) > 0) mouth = distance;
  }
}

void RiverFlow::Advance(float seconds) {
  const float speed = source->_DisplayGroundType == GroundType::EGT_Lake ? kFillSpeed : -kFillSpeed;
  // The extra front length lets the wet part get to the very end, as IsWetAt takes it off again.
  reach = std::clamp(reach + speed * seconds, 0.f, course->Length() + kFrontLength);
}

bool RiverFlow::IsWetAt(float distance) const {
  // A reach of 5.5 wets 3 to either side of the lake; up to 2.5 nothing is wet.
  return std::abs(distance - course->lakeDistance) < reach - kFrontLength;
}

void RiverFlow::Draw(DrawList& list, double seconds) const {
  constexpr float kDriftLength = 1.2f;
  // Each streak drifts over its own stretch and starts again every 4 seconds (1.2 / 0.3). Swell is
  // 0 at both ends, which hides the jump back.
  for (int streak = 0; static_cast<float>(streak) * kStreakSpacing + kDriftLength < mouth; ++streak) {
    const float life = Cycle(seconds * kStreakSpeed / kDriftLength + Spread(3 * streak));
    const float distance = static_cast<float>(streak) * kStreakSpacing + life * kDriftLength;
    if (distance < course->lakeDistance || !IsWetAt(distance)) continue;
    const Vec2 point = course->PointAt(distance);
    const Vec2 along = glm::normalize(course->PointAt(distance + Watercourse::kStep) - point);
    const Vec2 aside = Vec2{-along.y, along.x} * (Spread(streak) - 0.5f) * course->HalfWidthAt(distance) * 1.2f;
    AddPill(list, point + aside, {0.26f, 0.03f}, along, 0.7f * Swell(life));
  }
  for (const float brink : brinks) {
    if (IsWetAt(brink)) DrawFall(list, brink, seconds);
  }
}

void RiverFlow::DrawFall(DrawList& list, float brink, double seconds) const {
  constexpr int kStrands = 4;
  const Vec2 top = course->PointAt(brink);
  for (int strand = 0; strand < kStrands; ++strand) {
    // The strands stand at -0.675, -0.225, 0.225 and 0.675 of the half width.
    const float aside = ((static_cast<float>(strand) + 0.5f) / kStrands - 0.5f) * 1.8f * course->HalfWidthAt(brink);
    const float life = Cycle(seconds * kFallsPerSecond + Spread(strand));
    AddPill(list, top + Vec2{0.8f * aside, -life * TerrainShape::kCliffHeight}, {0.2f, 0.03f}, {0, 1}, Swell(life));
    const Vec2 spray = top + Vec2{aside, -TerrainShape::kCliffHeight - 0.06f};
    AddPill(list, spray, Vec2(0.15f + 0.06f * Swell(life)), {1, 0}, 1);
  }
}

}  // namespace pallidora
