/*
 * Lists the looks of one species in a grid over the encyclopaedia, each with the state the player
 * has brought it to. Show rebuilds the grid on every call.
 */
#include "ui/screens/encyclopaedia/skin_illustration.h"

#include "core/player/player.h"
#include "engine/templates/template_binder.h"
#include "ui/screens/encyclopaedia/ui_illustration_icon.h"

namespace pallidora {

PALLIDORA_COMPONENT(SkinIllustration);

void SkinIllustration::Bind(TemplateBinder& bind) {
  bind("IconPrefab", IconPrefab);
  bind("IconGrid", IconGrid);
  bind.Action("Close", &SkinIllustration::Close);
}

void SkinIllustration::Show(int id) {
  // The icons of the species shown before would otherwise stay in the grid beside the new ones.
  IconGrid->DestroyChildren();
  Object().SetActive(true);
  const MonsterIllustrationData& entry = Player::Instance()->IllustrationOf(id);
  for (int look = 0; look < entry.GetCurrentSkinStateCount(); ++look) {
    const MonsterSkinData* skin = Tables().GetMonsterTableByID(id).Skin(look);
    UIIllustrationIcon& icon = IconPrefab.Instantiate(*IconGrid).Get<UIIllustrationIcon>();
    icon.SetMonsterByID(id, look);
    icon.SetMonsterState(entry.GetCurrentSkinState(look));
    // A look may have no skin entry, and is then named as MonsterSkinType::None.
    icon.SetIconName(static_cast<int>(skin ? skin->SkinType : MonsterSkinType::None));
  }
}

}  // namespace pallidora
