#include "support/staging.h"

#include "core/player/player.h"

namespace pallidora {
namespace {

std::vector<Staging>& Registered() {
  static std::vector<Staging> stagings;
  return stagings;
}

}  // namespace

std::function<void()> shapeBackgroundPlanet;

const std::vector<Staging>& Staging::All() { return Registered(); }

Stagings::Stagings(std::initializer_list<Staging> stagings) {
  Registered().insert(Registered().end(), stagings);
  std::ranges::sort(Registered(), {}, &Staging::name);
}

void StartStaged(GameHarness& game, const std::function<void()>& shape) {
  game.StartPlaying([&] {
    if (shapeBackgroundPlanet) shapeBackgroundPlanet();
    Player::Data().GameCoin = 136;
    Player::Data().SetEnergy(248'350);
    if (shape) shape();
    // The banners that all this has earned are recorded as shown now, not over the picture.
    Player::Instance()->GameUpdate(1);
  });
}

}  // namespace pallidora
