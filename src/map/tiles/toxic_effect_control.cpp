/*
 * Lays a glow over each toxic tile, stronger the more toxic it is. A change of toxicity only sets
 * a flag, and the next update goes over all tiles once, however many signals came before it.
 */
#include "core/player/player.h"
#include "engine/templates/template_binder.h"
#include "engine/world/sprite_renderer.h"

namespace pallidora {
namespace {

// Shades every tile by its toxicity.
class ToxicEffectControl final : public Singleton<ToxicEffectControl> {
 public:
  void SetToxicEffectDirty() { isToxicDirty = true; }

  void Bind(TemplateBinder& bind) override { bind("GlowPrefab", _GlowPrefab); }

 private:
  static constexpr float kDepth = -5;
  static constexpr float kOpacityPerToxin = 0.05f;

  void OnCreate() override {
    Player::Instance()->ToxicityChanged.Connect(this, &ToxicEffectControl::SetToxicEffectDirty);
  }

  void Update() override {
    if (!std::exchange(isToxicDirty, false)) return;
    for (const TileGround* tile : Player::Instance()->GetAllTileGround()) {
      const int toxicity = tile->_TileGroundData._Toxic;
      Handle<SpriteRenderer>& glow = _Glows[tile->_AreaTag];
      // A glow is made when its tile first turns toxic, then kept and switched on or off; tiles
      // that never do have only an empty handle.
      if (!glow && toxicity > 0) {
        glow = _GlowPrefab.Instantiate(Object(), {Vec2{tile->Object().Position()}, kDepth}).Get<SpriteRenderer>();
      }
      if (!glow) continue;
      glow->Object().SetActive(toxicity > 0);
      // A toxicity of 6 gives an alpha of 0.3, and 20 reaches 1.
      glow->SetTintAlpha(static_cast<float>(toxicity) * kOpacityPerToxin);
    }
  }

  Template _GlowPrefab;
  std::map<int, Handle<SpriteRenderer>> _Glows;
  // Starts set, so that the first update shades tiles that are toxic from the beginning.
  bool isToxicDirty = true;
};

}  // namespace

PALLIDORA_COMPONENT(ToxicEffectControl);

}  // namespace pallidora
