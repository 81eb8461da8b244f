#include "engine/world/body.h"

#include "engine/scene/roster.h"
#include "engine/templates/template_binder.h"

namespace pallidora {
namespace {

// The share of an overlap that is undone in a second, were it to stay as large.
constexpr float kStiffness = 8;
constexpr float kGoldenAngle = 2.39996f;

struct Disc {
  Body* body;
  Vec2 center;
  Vec2 push;
};

}  // namespace

PALLIDORA_MARKUP(Attachment, "body", Body);

void Body::Bind(TemplateBinder& bind) {
  bind.Value("radius", radius);
  bind.Value("fixed", isFixed);
}

void Body::OnEnable() { Roster<Body>::Members().push_back(this); }

void Body::OnDisable() { std::erase(Roster<Body>::Members(), this); }

void Body::PushApart(float seconds) {
  std::vector<Disc> discs;
  float largestRadius = 0;
  for (Body* body : Roster<Body>::Members()) {
    discs.push_back({body, Vec2{body->Object().Position()}, {0, 0}});
    largestRadius = std::max(largestRadius, body->radius);
  }
  std::ranges::stable_sort(discs, {}, [](const Disc& disc) { return disc.center.x; });

  for (size_t i = 0; i < discs.size(); ++i) {
    for (size_t j = i + 1; j < discs.size() && discs[j].center.x - discs[i].center.x < 2 * largestRadius; ++j) {
      const Vec2 apart = discs[j].center - discs[i].center;
      const float reach = discs[i].body->radius + discs[j].body->radius;
      if (std::abs(apart.y) >= reach) continue;
      const float distance = glm::length(apart);
      if (distance >= reach) continue;
      // Bodies on one spot fan out, each its own way.
      const float fan = kGoldenAngle * static_cast<float>(j);
      const Vec2 direction = distance > 1e-4f ? apart / distance : Vec2{std::cos(fan), std::sin(fan)};
      discs[i].push -= direction * (reach - distance) / 2.f;
      discs[j].push += direction * (reach - distance) / 2.f;
    }
  }

  const float share = std::min(kStiffness * seconds, 1.f);
  for (const Disc& disc : discs) {
    if (!disc.body->isFixed && disc.push != Vec2{0, 0})
      disc.body->Object().SetPosition(disc.center + disc.push * share);
  }
}

}  // namespace pallidora
