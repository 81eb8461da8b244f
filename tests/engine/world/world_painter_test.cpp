#include "engine/world/world_painter.h"

#include <gmock/gmock.h>

#include "engine/graphics/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/world/sprite_renderer.h"

namespace pallidora {
namespace {

using testing::ElementsAreArray;

// Each drawing is named by its x, which is where it stands.
std::vector<float> PaintedOrder(const SceneObject& top) {
  DrawList list;
  WorldPainter().Paint(top, {-100, -100, 200, 200}, list);
  std::vector<float> order;
  for (const DrawList::Command& command : list.Commands()) {
    order.push_back(std::get<DrawList::Image>(command).transform.origin.x);
  }
  return order;
}

TEST(WorldPainterTest, DrawsTheDeepestFirstAndKeepsTheHierarchyOrderWithinADepth) {
  ManualClock clock{MakeDateTime(2027, 1, 1)};
  Scene scene{clock, 1};
  const auto sprite = std::make_shared<Sprite>(Sprite{.size = {1, 1}, .bounds = {0, 0, 1, 1}});
  // Depths of either sign and of very different sizes, ties, and a zero of either sign, which are the same depth.
  const std::vector<float> depths = {3, -0.f, 1e-6f, -2.5f, 3, 0, 1e6f, -1e-6f, -2.5f, 0.5f, 3, -0.f, -7e5f, 2.5f};
  SceneObject& group = scene.Root().CreateChild("group");
  group.SetLocalPosition(Vec3{0, 0, 0.5f});
  for (size_t i = 0; i < depths.size(); ++i) {
    SceneObject& parent = i % 2 ? group : scene.Root();
    SceneObject& object = parent.CreateChild(std::to_string(i));
    object.SetLocalPosition(Vec3{static_cast<float>(i), 0, depths[i] - (i % 2 ? 0.5f : 0)});
    object.Add<SpriteRenderer>(sprite);
  }

  std::vector<float> expected;
  std::vector<SceneObject*> inHierarchyOrder = scene.Root().Descendants();
  std::erase_if(inHierarchyOrder, [](SceneObject* object) { return !object->OwnGraphic(); });
  std::ranges::stable_sort(inHierarchyOrder, std::greater{}, [](SceneObject* object) { return object->Position().z; });
  for (SceneObject* object : inHierarchyOrder) expected.push_back(object->Position().x);
  EXPECT_THAT(PaintedOrder(scene.Root()), ElementsAreArray(expected));
}

}  // namespace
}  // namespace pallidora
