/*
 * Starts the short-lived visual effects of the interface. Gains of energy, coins, red envelopes
 * and meteors go on to gainEffect, while the others are copies of templates, put on effectLayer
 * or, for playMangifierEffect, under the scene root. An animator state that carries
 * OnEnterSnapShotEnd destroys its object on entry.
 */
#include "engine/animation/animator.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/image_loader.h"
#include "foundation/tables/table_manager.h"
#include "ui/framework/gain_effect_area.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

// Ends the flash of a photo or a meteor.
struct OnEnterSnapShotEnd final : StateBehaviour {
  void OnStateEnter(Animator& animator) const override { animator.Object().Destroy(); }
};

}  // namespace

PALLIDORA_STATE_BEHAVIOUR(OnEnterSnapShotEnd);

void UIManager::PlayEnergyEffect(Vec2 position, int count) { gainEffect->PlayGainEnergyEffect(position, count); }

void UIManager::PlayCoinEffect(Vec2 position, int count) { gainEffect->PlayGainCoinEffect(position, count); }

void UIManager::PlayRedenvelopeEffect(Vec2 position, int count) {
  gainEffect->PlayGainRedEnvelopeEffect(position, count);
}

void UIManager::PlayGetMeteorEffect(Vec2 position, int count) { gainEffect->PlayGetMeteorEffect(position, count); }

void UIManager::PlayItemGainEffect(Vec2 position, int id) {
  // An id without a row in the item table shows nothing, so no effect is left without its sprite.
  if (!Tables()._ItemTable.contains(id)) return;
  SceneObject& effect = itemGainEffectPrefab.Instantiate(*effectLayer, Vec3{position, 0});
  effect.FindInChildren<Image>()->SetSprite(ImageLoader::LoadItemImage(id));
}

void UIManager::playShineEffect() { shineEffectPrefab.Instantiate(*effectLayer); }

void UIManager::playMangifierEffect(Vec3 worldPoint) {
  MangifierEffectPrefab.Instantiate(Scene::Current().Root(), worldPoint);
}

void UIManager::setTextmessage(Vec2 worldPoint, std::string_view str) {
  constexpr float kRise = 140;
  SceneObject& message = textMessage.Instantiate(*effectLayer);
  message.FindInChildren<Label>()->SetText(str);
  message.Get<Animator>().SetTrigger("Show");

  // It stays whole on the screen, however near an edge the finger was.
  Widget& pill = message.Get<Widget>();
  const Vec2 screen = Canvas::Area().Size();
  // The order counts: the label already has its text, so the layout measures this very message. A
  // footprint of 200 by 60 gives a half of (100, 30), so the position stays at x 100 or more and y
  // 170 or more.
  pill.Layout(screen);
  const Vec2 half = pill.Footprint() / 2.f;
  message.SetPosition(glm::clamp(Canvas::FromWorld(worldPoint), half + Vec2{0, kRise}, screen - half));
}

}  // namespace pallidora
