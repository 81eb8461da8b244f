/*
 * Shows the windmill's current table row and carries out its upgrade. OpenUI fills the panel
 * before it appears, and confirming an upgrade closes it, so the contents are not refreshed in
 * between. A tap on upgrade asks the player object how many diamonds would cover what is missing:
 * below 1 it upgrades at once, an affordable amount is asked about first, and a larger one brings
 * only a message.
 */
#include "ui/screens/store/ui_windmill_panel.h"

#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/image_loader.h"
#include "foundation/text/localize.h"
#include "ui/framework/text_pop_up.h"

namespace pallidora {
namespace {

// The table holds yields per tick, the panel shows them per minute. If a tick lasted 2 s this
// would be 30, and 1.5 per tick would read as 45.
constexpr float kTicksPerMinute = 60 / GlobalDefine::SecondPerTick;
constexpr Color kLacking{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kInHand{1, 1, 1, 1};

// The level and its yields, each with what the next level adds.
std::string Information() {
  const int level = Player::Data().WindmillLevel;
  const WindmillUpgradeTableData& now = Player::Instance()->CurrentWindmill();
  std::string title = fmt::format("LV{}", level);
  std::string perMinute = fmt::format("+ {}", now.EnergyPerTick * kTicksPerMinute);
  std::string perTap = fmt::format("+ {}", now.EnergyPerClick);
  // The last level has no following row to compare with, so the lookup and the gains are left out
  // there.
  if (!Player::Instance()->IsWindmillAtLastLevel()) {
    const WindmillUpgradeTableData& next = Tables()._WindmillUpgradeTable.at(level + 1);
    const auto gain = [](float amount) { return fmt::format("<color=#E9F13D>(+{})</color>", amount); };
    // At level 3 the title reads "LV3(+1)", with the bracket in colour.
    title += gain(1) + " ";
    perMinute += gain((next.EnergyPerTick - now.EnergyPerTick) * kTicksPerMinute);
    perTap += gain(next.EnergyPerClick - now.EnergyPerClick);
  }
  return Localize(Text::WindmillInformation, title + "\n", perMinute, perTap);
}

}  // namespace

PALLIDORA_COMPONENT(WindmillUpgradeItem);
PALLIDORA_COMPONENT(UIWindmillPanel);

void WindmillUpgradeItem::Bind(TemplateBinder& bind) {
  bind("Icon", Icon);
  bind("Quantity", Quantity);
}

// The label puts the owned amount first, the reverse of the parameters: Init(id, 5, 3) shows "3 /
// 5" in yellow. Owning exactly 5 counts as enough and shows in white.
void WindmillUpgradeItem::Init(int id, int amountRequire, int amountOwned) {
  Icon->SetSprite(ImageLoader::LoadItemImage(id));
  Quantity->SetText(fmt::format("{} / {}", amountOwned, amountRequire));
  Quantity->SetColor(amountOwned < amountRequire ? kLacking : kInHand);
}

void UIWindmillPanel::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("materialList", materialList);
  bind("EnergyCost", EnergyCost);
  bind("InformationText", InformationText);
  bind("WindmillImage", WindmillImage);
  bind("MaxLevelText", MaxLevelText);
  bind("nextLevel", nextLevel);
  bind.Action("Close", &UIWindmillPanel::CloseUI);
  bind.Action("OnClickUpgrade", &UIWindmillPanel::OnClickUpgrade);
}

bool UIWindmillPanel::OpenUI() {
  Init();
  return BasicUIController::OpenUI();
}

void UIWindmillPanel::Init() {
  const Player& player = *Player::Instance();
  const WindmillUpgradeTableData& level = player.CurrentWindmill();
  MaxLevelText->SetActive(player.IsWindmillAtLastLevel());
  nextLevel->SetActive(!player.IsWindmillAtLastLevel());
  WindmillImage->SetSprite(ImageLoader::LoadWindmillImage(level.ImageName));
  InformationText->SetText(Information());
  EnergyCost->SetText(fmt::format("X{}", level.EnergyUpgrade));
  // Goes through the template's slots, not the materials: with four slots and two materials, the
  // last two are hidden. Each slot is switched on or off every time, so one hidden at an earlier
  // level can return.
  for (size_t i = 0; i < materialList.size(); ++i) {
    materialList[i]->Object().SetActive(i < level.UpgradeList.size());
    if (i >= level.UpgradeList.size()) continue;
    const auto [id, needed] = level.UpgradeList[i];
    materialList[i]->Init(id, needed, ItemBagManager::Instance()->CheckItemQuantity(id));
  }
}

void UIWindmillPanel::OnClickUpgrade() {
  const int lack = Player::Instance()->CheckWindmillLackValue();
  if (lack < 1) return OnConfirmUseDiamond();
  if (Player::Data().GameCoin < lack) return ShowMessage(Localize(Text::CannotAffordUpgrade));
  AskQuestion(Localize(Text::AskUpgradeWithDiamonds, lack), {this, &UIWindmillPanel::OnConfirmUseDiamond});
}

void UIWindmillPanel::OnConfirmUseDiamond() {
  CloseUI();
  Player& player = *Player::Instance();
  // The lack is worked out again here, not carried over from the question, because the player's
  // stock may have changed while the box was open.
  player.UpgradeWindmill(player.CheckWindmillLackValue());
}

}  // namespace pallidora
