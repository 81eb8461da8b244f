/*
 * Draws one cell of the encyclopaedia from a species number, a look and a state. SetMonsterByID
 * must come first, because SetMonsterState builds the sprite path and picks the card from the
 * numbers it stores. SetIconName comes after it too, as SetMonsterByID hides the name again.
 */
#include "ui/screens/encyclopaedia/ui_illustration_icon.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_library.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/tables/table_manager.h"
#include "foundation/text/localize.h"
#include "foundation/text/text_ids.h"
#include "ui/screens/encyclopaedia/habitats.h"

namespace pallidora {

PALLIDORA_COMPONENT(UIIllustrationIcon);

void UIIllustrationIcon::Bind(TemplateBinder& bind) {
  bind("IconImage", IconImage);
  bind("card", card);
  bind("NumberText", NumberText);
  bind("IconName", IconName);
  bind("extinctNote", extinctNote);
  bind("selection", selection);
  bind.Required("EmptySprite", EmptySprite);
  bind.Required("plainCard", plainCard);
  bind.Required("blankCard", blankCard);
}

void UIIllustrationIcon::SetMonsterByID(int ID, int ViewIndex) {
  monsterID = ID;
  viewIndex = ViewIndex;
  NumberText->SetNumber(ID);
  IconName->Object().SetActive(false);
}

void UIIllustrationIcon::SetMonsterState(MonsterState state) {
  using enum MonsterState;
  // Set before the range check, so the shining stops even for a state that draws nothing else.
  Get<Animator>().SetBool("Shining", state == Appear);
  if (state < Undiscover || state > Extinct) return;

  const bool isBlank = state == Undiscover || state == Disappear;
  NumberText->Object().SetActive(isBlank);
  extinctNote->SetActive(state == Extinct);
  card->SetSprite(state == Discover ? HomeCard() : isBlank ? blankCard : plainCard);

  // Species 7 with look 2 in state Extinct gives MonsterIcon/Icon_007_Skin2_Extinct; look 0 adds
  // no skin part.
  const std::string skin = viewIndex != 0 ? fmt::format("_Skin{}", viewIndex) : "";
  const std::string_view form = state == Appear ? "_Undiscover" : state == Extinct ? "_Extinct" : "";
  const std::string path = fmt::format("MonsterIcon/Icon_{:03}{}{}", monsterID, skin, form);
  // When no sprite is found for the path, the image keeps the one it had.
  if (SpriteRef sprite = isBlank ? EmptySprite : SpriteLibrary::Current().Find(path)) IconImage->SetSprite(sprite);
}

void UIIllustrationIcon::SetIconName(int type) {
  IconName->SetText(Localize(Text::SkinName(type)));
  IconName->Object().SetActive(true);
}

SpriteRef UIIllustrationIcon::HomeCard() const {
  const MonsterTableData& species = Tables().GetMonsterTableByID(monsterID);
  // The first habitat that suits the species decides the card, so the order of Habitat::All
  // matters where several suit.
  for (const Habitat& habitat : Habitat::All()) {
    if (habitat.Suits(species)) return SpriteLibrary::Current().Find(fmt::format("pictures/cards/{}", habitat.card));
  }
  return plainCard;
}

}  // namespace pallidora
