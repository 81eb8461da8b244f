/*
 * Works out once where the map has water or may get it, and answers whether a point is near it.
 * The constructor turns each river's tile tags into a dense curve and collects the centres of
 * tiles whose last possible ground is a lake. `IsNearWater` then only measures distances to those
 * stored points, so it does not follow later changes to the tiles.
 */
#include "map/terrain/waterways.h"

#include "core/player/player.h"

namespace pallidora {
namespace {

// A curve through the middles between the tiles, which bends towards each tile's centre.
std::vector<Vec2> CourseAlong(const std::vector<int>& tags) {
  constexpr int kPointsPerTile = 7;
  constexpr int kStopsIntoTheSea = 3;
  std::vector<Vec2> stops;
  for (const int tag : tags) stops.push_back(Player::Instance()->GetTileByTag(tag)->Object().Position());
  // Each extra stop repeats the last stride, so the course runs straight on. This reads the last
  // two stops, hence the constructor's demand for more than one tag.
  for (int i = 0; i < kStopsIntoTheSea; ++i) stops.push_back(2.f * stops.back() - stops[stops.size() - 2]);

  std::vector<Vec2> course;
  for (size_t i = 0; i + 1 < stops.size(); ++i) {
    // Starting at the middle where the previous curve ended joins the curves without a kink.
    const Vec2 from = i == 0 ? stops[0] : (stops[i - 1] + stops[i]) / 2.f;
    // The steps run from 0 to 6/7; the end is left out because the next curve begins there.
    for (int step = 0; step < kPointsPerTile; ++step) {
      course.push_back(
          QuadraticBezier(from, stops[i], (stops[i] + stops[i + 1]) / 2.f, static_cast<float>(step) / kPointsPerTile));
    }
  }
  return course;
}

bool AnyWithin(const std::vector<Vec2>& places, Vec2 point, float distance) {
  return std::ranges::any_of(places, [&](Vec2 place) {
    const float dx = place.x - point.x, dy = place.y - point.y;
    return dx * dx + dy * dy < distance * distance;
  });
}

}  // namespace

const Waterways& Waterways::Current() { return Scene::Current().State<Waterways>(); }

Waterways::Waterways() {
  for (const std::vector<int>& tags : {GlobalDefine::Instance()->_River1, GlobalDefine::Instance()->_River2}) {
    if (tags.size() > 1) rivers.push_back({Player::Instance()->GetTileByTag(tags.front()), CourseAlong(tags)});
  }
  for (const TileGround* tile : Player::Instance()->GetAllTileGround()) {
    const GroundType wettest = Tables().GetGroundTableByID(tile->_Height).grounds.back();
    if (wettest == GroundType::EGT_Lake || IsStageOf(wettest, GroundType::EGT_PrehistoryLake_1)) {
      basins.push_back(tile->Object().Position());
    }
  }
}

bool Waterways::IsNearWater(Vec2 point) const {
  return AnyWithin(basins, point, 0.98f) ||
         std::ranges::any_of(rivers, [&](const River& river) { return AnyWithin(river.course, point, 0.48f); });
}

}  // namespace pallidora
