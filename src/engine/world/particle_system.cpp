/*
 * Simulates and draws the particles of one emitter. Enabling it starts afresh with the burst and
 * the warm-up, and each update then advances it by the animation time. An advance emits what is
 * due, moves the particles, drops those past their lifetime and renews the bounds, while drawing
 * derives opacity and scale from age alone.
 */
#include "engine/world/particle_system.h"

#include "engine/graphics/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_binder.h"

namespace pallidora {

PALLIDORA_MARKUP(Element, "particles", ParticleSystem);

void ParticleSystem::Bind(TemplateBinder& bind) {
  Graphic::Bind(bind);
  bind.Required("src", sprite);
  bind.Value("rate", rate);
  bind.Value("duration", duration);
  bind.Value("warm-up", warmUp);
  bind.Value("burst", burst);
  bind.Value("area", area);
  bind.Value("lifetime", lifetime);
  bind.Value("direction", direction);
  bind.Value("speed", speed);
  bind.Value("gravity", gravity);
  bind.Value("size", size);
  bind.Value("angle", angle);
  bind.Value("spin", spin);
  bind.Value("growth", growth);
  bind.Value("fade", fade);
  generator.seed(Random::Between(1, 1 << 30));
}

void ParticleSystem::OnEnable() {
  // Warm-up runs in whole steps, so one of 0.25 takes three and ends near age 0.3.
  constexpr float kWarmUpStep = 0.1f;
  particles.clear();
  age = owed = 0;
  // Comes before the warm-up, so that the burst ages through it as well.
  Emit(burst);
  while (age < warmUp) Advance(kWarmUpStep);
}

void ParticleSystem::Update() { Advance(AnimationTime()); }

float ParticleSystem::Roll(Vec2 range) {
  return glm::mix(range.x, range.y, static_cast<float>(generator()) / static_cast<float>(generator.max()));
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) {
    const float heading = glm::radians(Roll(direction));
    particles.push_back({.position = area * Vec2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})},
                         .velocity = Vec2{std::cos(heading), std::sin(heading)} * Roll(speed),
                         .age = 0,
                         .lifetime = Roll(lifetime),
                         .scale = Roll(size),
                         .rotation = Roll(angle),
                         .spin = Roll(spin)});
  }
}

void ParticleSystem::Advance(float seconds) {
  age += seconds;
  if (duration == 0 || age < duration) owed += rate * seconds;
  // The fraction is carried over: at a rate of 30 and 60 frames a second, half a particle is owed
  // each frame and one appears every other frame.
  const int due = static_cast<int>(owed);
  owed -= static_cast<float>(due);
  Emit(due);

  Vec2 min{0, 0}, max{0, 0};
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity += gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    min = glm::min(min, particle.position);
    max = glm::max(max, particle.position);
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  // Positions are centres only, so the box grows by the sprite's diagonal at the largest scale,
  // which holds at any rotation. A growth below 1 counts as 1, since a particle starts at full
  // scale.
  bounds = Rect::FromCorners(min, max).Grown(glm::length(sprite->size) * size.y * std::max(growth, 1.f));
}

void ParticleSystem::Draw(DrawList& list) const {
  const Affine& transform = Object().WorldTransform();
  const Color paint = Paint();
  for (const Particle& particle : particles) {
    const float life = particle.age / particle.lifetime;
    // With fades of 0.1 and 0.3, a life of 0.05 or of 0.85 gives half opacity. A fade of 0 never
    // reaches its division.
    const float opacity = std::min(life < fade.x ? life / fade.x : 1, 1 - life < fade.y ? (1 - life) / fade.y : 1);
    const Vec2 scale(particle.scale * glm::mix(1.f, growth, life));
    list.AddSprite(*sprite, transform * Affine::From(particle.position, scale, particle.rotation),
                   paint.Faded(opacity));
  }
}

}  // namespace pallidora
