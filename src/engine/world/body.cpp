#include "engine/world/body.h"

#include "engine/scene/scene.h"
#include "engine/templates/template_binder.h"

namespace pallidora {
namespace {

// The share of an overlap that is undone in a second, were it to stay as large.
constexpr float kStiffness = 8;
constexpr float kGoldenAngle = 2.39996f;

// The running bodies, in the order they were enabled.
struct Bodies {
  static Bodies& Current() { return Scene::Current().State<Bodies>(); }

  std::vector<Body*> members;
  int looseCount = 0;  // of the members that are not fixed
};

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

void Body::SetFixed(bool value) {
  if (value == isFixed) return;
  isFixed = value;
  if (IsRunning()) Bodies::Current().looseCount += isFixed ? -1 : 1;
}

void Body::OnEnable() {
  Bodies& bodies = Bodies::Current();
  bodies.members.push_back(this);
  if (!isFixed) ++bodies.looseCount;
}

void Body::OnDisable() {
  Bodies& bodies = Bodies::Current();
  std::erase(bodies.members, this);
  if (!isFixed) --bodies.looseCount;
}

void Body::PushApart(float seconds) {
  const Bodies& bodies = Bodies::Current();
  if (bodies.looseCount == 0) return;  // Nothing may move, so nothing is measured.
  std::vector<Disc> discs;
  float largestRadius = 0;
  for (Body* body : bodies.members) {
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
