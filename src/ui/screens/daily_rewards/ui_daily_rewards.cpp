/*
 * Shows the login gifts around today and hands over today's, from a box on the map that opens the
 * screen. Both classes work from the player's data: the login day picks the rows through
 * LoginCalendar, and IsGetLoginRewards tells whether the gift is taken. Confirming sets that flag,
 * which in turn hides the box at its next update.
 */
#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/image_loader.h"
#include "foundation/text/localize.h"
#include "map/creatures/monster_view_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/daily_rewards/login_calendar.h"

namespace pallidora {
namespace {

// The gifts of the days around today, and today's to take.
class UIDailyRewards final : public BasicUIController {
 public:
  bool OpenUI() override {
    SetRewardIcons();
    return BasicUIController::OpenUI();
  }

  void Bind(TemplateBinder& bind) override {
    BasicUIController::Bind(bind);
    bind.All("day", days);
    bind.All("RewardsIcon", RewardsIcons);
    bind.All("amount", amounts);
    bind("NextDayText", NextDayText);
    bind("BigDayText", BigDayText);
    bind.Action("OnClickConfirm", &UIDailyRewards::OnClickConfirm);
  }

 private:
  // These values index days, RewardsIcons and amounts alike, so the template must list its
  // elements in this order, at least five of each.
  enum Slot { TwoDaysAgo, Yesterday, Today, Tomorrow, BigDay };

  void SetRewardIcons() {
    const LoginCalendar calendar(Player::Data().LoginRewardsDays);
    const std::optional<LoginCalendar::BigDay> big = calendar.NextBigDay();
    SetRewardsIcon(TwoDaysAgo, calendar.RowOfDaysAgo(2));
    SetRewardsIcon(Yesterday, calendar.RowOfDaysAgo(1));
    SetRewardsIcon(Today, calendar.row);
    SetRewardsIcon(Tomorrow, calendar.TomorrowsRow());
    SetRewardsIcon(BigDay, big ? std::optional(big->row) : std::nullopt);
    NextDayText->SetText(Localize(Text::LoginDay, calendar.day + 1L));
    // Without a big day the text is left alone, as its slot has just been hidden.
    if (big) BigDayText->SetText(Localize(Text::LoginDay, big->day));
  }

  void SetRewardsIcon(Slot slot, std::optional<int> row) {
    days[slot]->SetActive(row.has_value());
    // The slot is already hidden, and there is no row to fill it from.
    if (!row) return;
    const DailyRewardsTableData& gift = Tables()._DailyRewardsTable.at(*row);
    RewardsIcons[slot]->SetSprite(ImageLoader::LoadItemImage(gift.itemID));
    amounts[slot]->SetText(fmt::format("x{}", gift.quantity));
  }

  void GetRewards() {
    // The exchange sets the flag and returns its old value in one step, so a second confirm closes
    // the screen without giving the gift again.
    if (std::exchange(Player::Data().IsGetLoginRewards, true)) return;
    // The row comes from the same login day as the Today slot, so the gift given is the one shown.
    const DailyRewardsTableData& gift =
        Tables()._DailyRewardsTable.at(LoginCalendar(Player::Data().LoginRewardsDays).row);
    ItemBagManager::Instance()->UpdateBag(gift.itemID, gift.quantity);
    UI().PlayItemGainEffect(RewardsIcons[Today]->Object().Position(), gift.itemID);
  }

  void OnClickConfirm() {
    // The gain effect starts from today's icon, so the reward is given before the screen closes.
    GetRewards();
    MonsterViewManager::Instance()->SetMonsterTouchColliderEnable(true);
    CloseUI();
  }

  std::vector<Handle<SceneObject>> days;
  std::vector<Handle<Image>> RewardsIcons;
  std::vector<Handle<Label>> amounts;
  Handle<Label> NextDayText, BigDayText;
};

// The box on the map, which is there for as long as today's gift is.
class GiftBoxClicker final : public Component {
 public:
  void Bind(TemplateBinder& bind) override {
    bind("gift", gift);
    bind.Action("OnTap", OnTap);
  }

 private:
  void Update() override {
    // Checked at every update, so the box needs no word from the rewards screen when the gift is
    // taken.
    gift->SetActive(GameController::Instance()->IsInGameplay() && !Player::Data().IsGetLoginRewards);
  }

  static void OnTap() {
    const bool isWatering = GameController::Instance()->CurrentControlState() == ControlState::ECS_ControlRain;
    // A tap does nothing while the player is making rain or another normal screen is open.
    if (!isWatering && UI().CurrentOpenedNormalUI == UITAG::None) UI().Open(UITAG::DailyRewards);
  }

  Handle<SceneObject> gift;
};

}  // namespace

PALLIDORA_COMPONENT(UIDailyRewards);
PALLIDORA_COMPONENT(GiftBoxClicker);

}  // namespace pallidora
