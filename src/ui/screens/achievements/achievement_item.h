#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace pallidora {

class Image;
class Label;
class Widget;
struct AchievementTableData;

// How far the player has come with one achievement.
struct AchievementStanding {
  explicit AchievementStanding(const AchievementTableData& data);

  bool IsClaimable() const { return !isMax && target != 0 && counter >= target; }

  int level;   // the tiers claimed
  bool isMax;  // all five of them
  int counter;
  int target;  // of the next tier, or of the fifth; 0 where there is no such tier
};

// One row of the achievements screen.
class AchievementItem final : public Component {
 public:
  static constexpr Color unableToGetTitle = Color::FromHex(0x459b97);

  void SetAchievement(const AchievementTableData& data);

  void Bind(TemplateBinder& bind) override;

 private:
  Handle<Image> Icon;
  Handle<Label> Title, Content, percent;
  Handle<Widget> Bar, background;
  Handle<SceneObject> reward;
  Color ableBackground, unableBackground;
};

}  // namespace pallidora
