/*
 * Builds the achievement rows one by one and pays out a diamond for each tier claimed. Rows are
 * kept by achievement id, so reopening the screen refreshes those that exist and adds only the
 * rest. A tap goes to ItemClicked, which checks the claim against the player's data, not against
 * what the row shows, and then repaints the rows.
 */
#include "ui/screens/achievements/ui_achievement.h"

#include "core/player/player.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/button.h"
#include "foundation/text/localize.h"
#include "foundation/text/text_ids.h"
#include "ui/framework/text_pop_up.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_page_view.h"
#include "ui/screens/achievements/achievement_item.h"

namespace pallidora {
namespace {

constexpr int kRowsPerPage = 6;
constexpr float kSecondsPerRow = 0.1f;
constexpr int kDiamondsPerTier = 1;

}  // namespace

PALLIDORA_COMPONENT(UIAchievement);

void UIAchievement::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("pageview", pageview);
  bind("AchievementItemObject", AchievementItemObject);
  bind.Action("onClickClose", &UIAchievement::onClickClose);
}

bool UIAchievement::OpenUI() {
  _StayTimer = 0;
  BasicUIController::OpenUI();
  // The exchange lets only the first opening set the page count.
  if (!std::exchange(init, true)) {
    pageview->SetMaxPage(UIPageView::PagesFor(Tables().GetAchievementTableSize(), kRowsPerPage));
  }
  UpdateItems();
  return true;
}

void UIAchievement::OnEnable() {
  Player& player = *Player::Instance();
  for (const auto& [id, entry] : player.monsterIllustration) {
    if (entry.IsDiscovered()) player.checkLegendAchievement(id);
  }
  Run(BuildRows());
}

void UIAchievement::Update() { _StayTimer += FrameTime(); }

// Closing the screen cuts this short, and the next opening carries on.
Sequence UIAchievement::BuildRows() {
  for (const AchievementTableData& data : Tables()._AchievementTable) {
    if (_item.contains(data.id)) continue;
    co_await Seconds(kSecondsPerRow);
    // The size is read before this row is added, so it is the row's own place: places 0 to 5 go to
    // page 0, and the seventh row, at 6 / 6, opens page 1.
    SceneObject& row = AchievementItemObject.Instantiate(pageview->Page(std::ssize(_item) / kRowsPerPage));
    row.SetName(data.Name);
    // The id is captured by value because the tap comes long after this loop has moved on.
    row.Get<Button>().Clicked.Connect(this, [this, id = data.id] { ItemClicked(id); });
    _item[data.id] = row.Get<AchievementItem>();
    _item[data.id]->SetAchievement(data);
  }
}

void UIAchievement::UpdateItems() {
  for (const auto& [id, item] : _item) item->SetAchievement(Tables().GetAchievementTableByID(id));
}

// One tap claims one tier, so a counter that has passed two targets takes two taps. A finished
// achievement gets its message and then stops at IsClaimable, which is false for it.
void UIAchievement::ItemClicked(int id) {
  const AchievementStanding standing(Tables().GetAchievementTableByID(id));
  if (standing.isMax) ShowMessage(Localize(Text::AchievementFinished));
  if (!standing.IsClaimable()) return;
  ++Player::Data().AchievementRewardCounter(static_cast<AchievementCounter>(id));
  UI().PlayCoinEffect(Object().Position(), kDiamondsPerTier);
  Player::Instance()->gainGameCoin(kDiamondsPerTier);
  UpdateItems();
}

}  // namespace pallidora
