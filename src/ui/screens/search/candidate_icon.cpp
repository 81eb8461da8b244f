/*
 * Draws one creature icon, either as a candidate with its chance or as the result of a finished
 * search. Both ways choose the picture from the player's illustration record and end in
 * SwitchRarityGrid, which frames it by the rank in the monster table. The weather mark is set on
 * its own and stays as it is until the next call, so an icon that is used again needs it set
 * again.
 */
#include "ui/screens/search/candidate_icon.h"

#include "core/player/player.h"
#include "engine/graphics/sprite_library.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/image_loader.h"

namespace pallidora {

PALLIDORA_COMPONENT(CandidateIcon);

void CandidateIcon::Bind(TemplateBinder& bind) {
  bind("picture", picture);
  bind("RarityGrid", RarityGrid);
  bind("UpIcon", UpIcon);
  bind.Optional("chance", chanceText);
  bind.Required("Rank4Grid", Rank4Grid);
  bind.Required("Rank5Grid", Rank5Grid);
}

void CandidateIcon::ShowCandidate(int speciesId, float chance) {
  constexpr float kPercent = 100;
  const bool isKnown = Player::Instance()->IllustrationOf(speciesId).IsDiscovered();
  picture->SetSprite(isKnown ? ImageLoader::LoadAnimalIconImage(speciesId, "_Undiscover")
                             : SpriteLibrary::Current().Find("MonsterIcon/NewMonster"));
  // A chance of 0.256 reads "25.6%".
  chanceText->SetText(fmt::format("{:.1f}%", chance * kPercent));
  SwitchRarityGrid(speciesId);
}

void CandidateIcon::ShowFound(int speciesId, int look) {
  const MonsterState state = Player::Instance()->IllustrationOf(speciesId).GetCurrentSkinState(look);
  // An extinct look counts as known, so it is still drawn in colour.
  const bool isKnown = state == MonsterState::Discover || state == MonsterState::Extinct;
  picture->SetSprite(ImageLoader::LoadAnimalIconImage(speciesId, isKnown ? "" : "_Undiscover"));
  SwitchRarityGrid(speciesId);
}

void CandidateIcon::SetWeatherMark(const SpriteRef& weather) {
  UpIcon->SetSprite(weather);
  UpIcon->Object().SetActive(weather != nullptr);
}

void CandidateIcon::SwitchRarityGrid(int speciesId) {
  constexpr int kRareRank = 4;
  const int rank = Tables().GetMonsterTableByID(speciesId).Rank;
  RarityGrid->Object().SetActive(rank >= kRareRank);
  // Rank 4 has its own frame and higher ranks share the other. A lower rank is given that one too,
  // but its grid was hidden just above.
  RarityGrid->SetSprite(rank == kRareRank ? Rank4Grid : Rank5Grid);
}

}  // namespace pallidora
