/*
 * Works out where the player stands with an achievement and paints it onto one row of the list.
 * Each SetAchievement builds a fresh standing from the player's counters and the table entry, and
 * the icon, bar, percentage, colours and reward mark all follow from it. The row keeps none of
 * this, so it has to be set again after a claim.
 */
#include "ui/screens/achievements/achievement_item.h"

#include "core/player/player.h"
#include "engine/graphics/sprite_library.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/text/localize.h"

namespace pallidora {
namespace {

constexpr float kBarWidth = 200;
constexpr int kLastTier = AchievementTableData::kTierCount - 1;

}  // namespace

// Members are initialised in the order the header declares them, so level must stay ahead of isMax
// and target, which read it. Once all tiers are claimed level is one past the last index, and the
// clamp keeps target on the last tier.
AchievementStanding::AchievementStanding(const AchievementTableData& data)
    : level(Player::Data().AchievementRewardCounter(static_cast<AchievementCounter>(data.id))),
      isMax(level > kLastTier),
      counter(Player::Data().AchievementCounter(static_cast<AchievementCounter>(data.id))),
      target(data.Target[std::clamp(level, 0, kLastTier)]) {}

PALLIDORA_COMPONENT(AchievementItem);

void AchievementItem::Bind(TemplateBinder& bind) {
  bind("Icon", Icon);
  bind("Title", Title);
  bind("Content", Content);
  bind("Bar", Bar);
  bind("percent", percent);
  bind("reward", reward);
  background = Get<Widget>();
  bind.Required("ableBackground", ableBackground);
  bind.Required("unableBackground", unableBackground);
}

void AchievementItem::SetAchievement(const AchievementTableData& data) {
  const AchievementStanding standing(data);
  const bool isFinished = standing.isMax || standing.target == 0;
  Icon->SetSprite(SpriteLibrary::Current().Find(isFinished ? "AchievementIcon/RF"
                                                           : fmt::format("AchievementIcon/R{}", standing.level + 1)));

  const auto& texts = Tables()._LocalizationTextTable;
  // One that ends before the fifth tier keeps the words of its last tier, rather than ask for 0.
  const int goal = standing.target != 0 ? standing.target : std::ranges::max(data.Target);
  if (texts.contains(data.Title)) Title->SetText(Localize(data.Title));
  if (texts.contains(data.Content)) Content->SetText(Localize(data.Content, fmt::group_digits(goal)));

  // A target of 0 is drawn as 1 of 1, which fills the bar and avoids a division by zero. The
  // 64-bit type keeps 100 * done from overflowing, and rounding down keeps 100% for a reached
  // target: 3 of 7 gives 300 / 7, so 42%.
  const std::int64_t whole = standing.target != 0 ? standing.target : 1;
  const std::int64_t done = standing.target != 0 ? std::clamp(standing.counter, 0, standing.target) : 1;
  Bar->SetWidth(kBarWidth * static_cast<float>(done) / static_cast<float>(whole));
  percent->SetText(fmt::format("{}%", 100 * done / whole));

  Title->SetColor(standing.IsClaimable() ? Color{} : unableToGetTitle);
  background->surface.fill = standing.IsClaimable() ? ableBackground : unableBackground;
  reward->SetActive(standing.IsClaimable());
}

}  // namespace pallidora
