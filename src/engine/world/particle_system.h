#pragma once

#include <random>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/world/graphic.h"

namespace pallidora {

// Many short-lived copies of one sprite, in the object's own space: rain, sparkles, smoke.
class ParticleSystem final : public Graphic {
 public:
  void Emit(int count);
  // Particles per second; at 0 those in the air finish their lives.
  void SetRate(float value) { rate = value; }

  Rect LocalBounds() const override { return bounds; }
  void Draw(DrawList& list) const override;
  void Bind(TemplateBinder& bind) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, lifetime, scale, rotation, spin;
  };

  void OnEnable() override;
  void Update() override;
  void Advance(float seconds);
  float Roll(Vec2 range);

  // Pairs are the least and the most of a random range.
  SpriteRef sprite;
  float rate = 0;
  float duration = 0;  // of the emission; 0 is for ever
  float warmUp = 0;
  int burst = 0;
  Vec2 area{0, 0};
  Vec2 lifetime{1, 1};
  Vec2 direction{0, 360};
  Vec2 speed{0, 0};
  Vec2 gravity{0, 0};
  Vec2 size{1, 1};
  Vec2 angle{0, 0};
  Vec2 spin{0, 0};
  float growth = 1;       // the scale at the end of a life, over that at its start
  Vec2 fade{0.1f, 0.3f};  // the shares of a life spent fading in and out

  std::vector<Particle> particles;
  Rect bounds;
  float age = 0;
  float owed = 0;
  // Its own generator, so that what is merely seen does not change the game's luck.
  std::minstd_rand generator;
};

}  // namespace pallidora
