/*
 * Draws a sheet with one labelled cell for each ground type from 1 upwards. Plant grows a ground
 * on the real map, together with the earlier stages of its family, then moves the sprites into the
 * cell in drawing order.
 */
#include "engine/scene/scene.h"
#include "engine/templates/template.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "foundation/ground_type.h"
#include "support/staging.h"

namespace pallidora {
namespace {

// Drops one final digit, so stages whose names differ in that digit alone compare equal. The name
// must not be empty.
std::string_view FamilyOf(int ground) {
  const std::string_view name = GroundTypeName(static_cast<GroundType>(ground));
  return std::isdigit(name.back()) ? name.substr(0, name.size() - 1) : name;
}

// The ground with its family's earlier stages. The canvas knows no depth, so the sprites are put in order here.
void Plant(SceneObject& stage, int ground) {
  // Plants take root only on open ground, so they are grown on the map and moved here.
  constexpr Vec3 kOpenPlain{14.5f, 10, 0};
  SceneObject& nursery = Scene::Current().Root().CreateChild("nursery");
  nursery.SetPosition(kOpenPlain);
  std::vector<SceneObject*> sprites;
  // Takes the ground and up to three before it, stopping where the family changes: a third stage
  // collects 3, 2, 1.
  for (int shown = ground; shown > ground - 4 && FamilyOf(shown) == FamilyOf(ground); --shown) {
    const Template view(fmt::format("TileGroundView/default_{}", GroundTypeName(static_cast<GroundType>(shown))));
    std::ranges::copy(view.Instantiate(nursery).Children(), std::back_inserter(sprites));
  }
  constexpr float kAreaScale = 0.5f;
  const auto type = static_cast<GroundType>(ground);
  const bool isArea = type >= GroundType::EGT_SacredForest_1 && type <= GroundType::EGT_Volcanic_4;
  if (isArea) stage.SetScale(stage.Scale() * kAreaScale);
  // The earliest stage now comes first, and the stable sort keeps that order among equal depths.
  // Sprites with a larger z go in front of the list and so end up beneath the others.
  std::ranges::reverse(sprites);
  std::ranges::stable_sort(sprites, std::greater{},
                           [](const SceneObject* sprite) { return sprite->LocalPosition().z; });
  // Moved from the collected list, as changing parents while walking a view's own children would
  // alter the list being walked.
  for (SceneObject* sprite : sprites) sprite->SetParent(stage);
}

void ShowGrounds(GameHarness& game) {
  game.Launch();
  game.Resize(Canvas::kReferenceSize * 2.f);
  const Attributes layout{{"columns", "13"}, {"cell", "102 93"}};
  SceneObject& cells = *Template("Developer/ContactSheet", layout).Instantiate(Canvas::Main().Object()).Find("cells");
  for (int ground = 1; ground < kGroundTypeCount; ++ground) {
    SceneObject& cell = Template("Developer/GroundSheetCell").Instantiate(cells);
    cell.FindInChildren<Label>()->SetText(std::string(GroundTypeName(static_cast<GroundType>(ground))));
    Plant(*cell.Find("stage"), ground);
  }
}

const Stagings kStagings{{"grounds", ShowGrounds, true}};

}  // namespace
}  // namespace pallidora
