/*
 * Fills the card's picture and types its signature, which is a first line followed by an indented
 * date. Both PlaySignature forms build that first line and leave the rest to Sign.
 */
#include "services/photo/snap_shot_effect.h"

#include "core/creatures/monster_data.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "foundation/text/localize.h"
#include "foundation/text/text_ids.h"
#include "ui/framework/ui_text_type_effect.h"

namespace pallidora {

PALLIDORA_COMPONENT(SnapShotEffect);

void SnapShotEffect::Bind(TemplateBinder& bind) {
  bind("snap", snap);
  bind("signature", signature);
}

void SnapShotEffect::SetSnap(SpriteRef sprite) { snap->SetSprite(std::move(sprite)); }

// The empty first line keeps the date on the second line, as on a card with a name.
void SnapShotEffect::PlaySignature() { Sign(""); }

void SnapShotEffect::PlaySignature(const MonsterData& data, bool newspecies) {
  const std::string name = Localize(Text::CreatureName(data._MonsterID));
  Sign(newspecies ? Localize(Text::PhotoNewSpecies) + " " + name : name);
}

void SnapShotEffect::Sign(const std::string& firstLine) {
  // The date is read when the card is signed, not when the picture was captured.
  const Calendar today(Now());
  signature->StartType(firstLine + "\n      " + Localize(Text::PhotoDate, today.year, today.month, today.day));
}

}  // namespace pallidora
