/*
 * Compares what the painters put in a draw list with an order or a list worked out in another way.
 * The first test sorts the scene's graphics itself and expects WorldPainter to agree. The second
 * then takes WorldPainter as the reference for KeptPainter, which is one object kept over a long
 * chain of scene changes. After each change both paint the same scene and their lists must match
 * command for command.
 */
#include "engine/world/world_painter.h"

#include <gmock/gmock.h>

#include <functional>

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
    // This accepts only images: std::get throws if the list holds a shape.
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
    // Odd entries go under the group, whose own depth of 0.5 is taken off again, so their world
    // depth is still about the one in the table. The group is created before the even entries, so
    // hierarchy order differs from table order: of the two at -2.5, entry 3 comes before entry 8.
    SceneObject& parent = i % 2 ? group : scene.Root();
    SceneObject& object = parent.CreateChild(std::to_string(i));
    object.SetLocalPosition(Vec3{static_cast<float>(i), 0, depths[i] - (i % 2 ? 0.5f : 0)});
    object.Add<SpriteRenderer>(sprite);
  }

  std::vector<float> expected;
  std::vector<SceneObject*> inHierarchyOrder = scene.Root().Descendants();
  // Objects without a graphic, such as the group itself, draw nothing and would add entries that
  // the painted list lacks.
  std::erase_if(inHierarchyOrder, [](SceneObject* object) { return !object->OwnGraphic(); });
  // The largest z is the deepest and comes first, so entry 6 at 1e6 leads and entry 12 at -7e5 is
  // last. The sort must be stable to keep hierarchy order among equal depths, and std::greater
  // treats 0 and -0 as equal. Depths are read back from the scene, so rounding under the group
  // affects both sides alike.
  std::ranges::stable_sort(inHierarchyOrder, std::greater{}, [](SceneObject* object) { return object->Position().z; });
  for (SceneObject* object : inHierarchyOrder) expected.push_back(object->Position().x);
  EXPECT_THAT(PaintedOrder(scene.Root()), ElementsAreArray(expected));
}

// What a list draws, for comparing two lists: each sprite's part, or no sprite for a shape.
using DrawnThing = std::tuple<const Sprite*, Rect, Vec2, Vec2, Vec2, Color>;
// Values are copied exactly and in list order, so two results are equal only if the same things
// are drawn in the same sequence, at the same place and in the same colour.
std::vector<DrawnThing> Drawn(const DrawList& list) {
  std::vector<DrawnThing> drawn;
  for (const DrawList::Command& command : list.Commands()) {
    if (const auto* shape = std::get_if<DrawList::Shape>(&command)) {
      const Affine& at = shape->transform;
      drawn.emplace_back(nullptr, shape->rect, at.xAxis, at.yAxis, at.origin, shape->color);
    } else {
      const auto& image = std::get<DrawList::Image>(command);
      const Affine& at = image.transform;
      drawn.emplace_back(image.sprite, image.source, at.xAxis, at.yAxis, at.origin, image.tint);
    }
  }
  return drawn;
}

// A graphic of another kind than a sprite, which may change what it draws without telling.
class Puddle final : public Graphic {
 public:
  // Written directly by the test, so no setter runs that could announce the change.
  float width = 1;

  Rect LocalBounds() const override { return {0, 0, width, 1}; }
  void Draw(DrawList& list) const override {
    list.AddRoundedRect(LocalBounds(), 0.5f, Object().WorldTransform(), Paint());
  }
};

TEST(KeptPainterTest, ListsWhatALookOverTheWholeTreeListsAfterEveryKindOfChange) {
  ManualClock clock{MakeDateTime(2027, 1, 1)};
  Scene scene{clock, 1};
  const auto sprite = std::make_shared<Sprite>(Sprite{.size = {1, 1}, .bounds = {0, 0, 1, 1}});
  const auto other = std::make_shared<Sprite>(Sprite{.size = {2, 1}, .bounds = {0, 0, 2, 1}});
  const Rect visible{-10, -10, 20, 20};
  // Two creatures of three parts, one within a cull radius, and a tile beside them.
  const auto creature = [&](std::string name, Vec2 at) -> SceneObject& {
    SceneObject& root = scene.Root().CreateChild(std::move(name));
    root.SetLocalPosition(at);
    SceneObject& picture = root.CreateChild("picture");
    for (const char* part : {"body", "head", "tail"}) {
      SceneObject& object = picture.CreateChild(part);
      // The three parts share one place and depth, so only their order among siblings decides
      // which is drawn first.
      object.SetLocalPosition(Vec3{0.5f, 0, -0.1f});
      object.Add<SpriteRenderer>(sprite);
    }
    return root;
  };
  // Both are kept within a cull radius, so that a change of shape below one is looked at alone.
  SceneObject& near = creature("near", {1, 1});
  near.SetCullRadius(50);
  SceneObject& far = creature("far", {-3, 2});
  far.SetCullRadius(2);
  far.Find("picture")->SetCullRadius(50);
  SceneObject& tile = scene.Root().CreateChild("tile");
  auto& tileSprite = tile.Add<SpriteRenderer>(sprite);
  SceneObject& puddleObject = tile.CreateChild("puddle");
  puddleObject.SetLocalPosition(Vec3{0.5f, 0.5f, -0.1f});
  auto& puddle = puddleObject.Add<Puddle>();
  SceneObject& head = *near.Find("picture/head");
  auto& headSprite = head.Get<SpriteRenderer>();

  // The changes run in this order on one scene and build on each other: the bubble and the hat
  // must be created before later entries look them up by name. The references to the head and the
  // tile stay valid because neither is ever destroyed.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"a bubble appears over a creature",
       [&] {
         SceneObject& bubble = far.Find("picture")->CreateChild("bubble");
         // At -0.2 the bubble lies in front of the parts at -0.1. Its child makes two graphics
         // appear in one change.
         bubble.SetLocalPosition(Vec3{0, 1, -0.2f});
         bubble.Add<SpriteRenderer>(other);
         bubble.CreateChild("dot").Add<SpriteRenderer>(sprite);
       }},
      {"it turns", [&] { far.Find("picture/bubble")->SetRotation(20); }},
      {"a part of that creature is switched off", [&] { far.Find("picture/tail")->SetActive(false); }},
      {"a part moves",
       [&] {
         head.SetLocalPosition(Vec2{0.7f, 0.2f});
       }},
      {"an animator poses a part",
       [&] {
         head.SetPose({.offset = {0, 0.3f}, .rotation = 10});
       }},
      {"a creature walks",
       [&] {
         near.SetLocalPosition(Vec2{1.5f, 1});
       }},
      {"a creature goes out of view",
       [&] {
         // The view begins at x = -10 and the radius is 2, so at -13 the creature reaches only to
         // -11 and is left out whole.
         far.SetLocalPosition(Vec2{-13, 2});
         far.Find("picture")->SetLocalPosition(Vec2{10, 0});  // so that its parts would still be in view
       }},
      {"and comes back",
       [&] {
         far.SetLocalPosition(Vec2{-4, 2});
         far.Find("picture")->SetLocalPosition(Vec2{0, 0});
       }},
      {"a part goes deeper",
       [&] {
         // A larger z is drawn earlier, so the head moves behind its siblings at -0.1.
         head.SetLocalPosition(Vec3{0.7f, 0.2f, 0.5f});
       }},
      {"a part is switched off", [&] { head.SetActive(false); }},
      {"a creature is switched off with it", [&] { near.SetActive(false); }},
      {"the creature comes back, without the part", [&] { near.SetActive(true); }},
      {"the part comes back", [&] { head.SetActive(true); }},
      {"a picture fades out", [&] { near.Find("picture")->SetAlpha(0); }},
      {"and in", [&] { near.Find("picture")->SetAlpha(0.5f); }},
      {"a tint fades out", [&] { headSprite.SetTintAlpha(0); }},
      {"and takes another colour",
       [&] {
         // This also brings the alpha back from the 0 set by the change before.
         headSprite.SetTint({1, 0.5f, 0.5f, 1});
       }},
      {"the bubble goes", [&] { far.Find("picture/bubble")->Destroy(); }},
      {"a graphic is disabled", [&] { tileSprite.SetEnabled(false); }},
      {"and enabled", [&] { tileSprite.SetEnabled(true); }},
      {"a sprite changes", [&] { tileSprite.SetSprite(other); }},
      {"a sprite is taken away", [&] { tileSprite.SetSprite(nullptr); }},
      {"and given back", [&] { tileSprite.SetSprite(sprite); }},
      {"a puddle grows", [&] { puddle.width = 2; }},
      {"a part is added",
       [&] {
         // The hat has the depth of the tail, so moving it to the front of its siblings later
         // changes the drawing order without any change of position.
         SceneObject& hat = near.Find("picture")->CreateChild("hat");
         hat.SetLocalPosition(Vec3{0.2f, 0, -0.1f});
         hat.Add<SpriteRenderer>(other);
       }},
      {"a part is destroyed", [&] { near.Find("picture/body")->Destroy(); }},
      {"parts of one depth swap places", [&] { near.Find("picture/hat")->SetAsFirstSibling(); }},
      {"a part moves to the other creature", [&] { head.SetParent(*far.Find("picture")); }},
      {"a cull radius is set that leaves the creature out",
       [&] {
         near.Find("picture")->SetLocalPosition(Vec2{-1, 0});  // so that the parts would still be in view
         // With a radius of 0.5 the creature begins at 10.1, just past the view's edge at 10,
         // while the hat, at 10.6 - 1 + 0.2 = 9.8, would still be seen.
         near.SetLocalPosition(Vec2{10.6f, 1});
         near.SetCullRadius(0.5f);
       }},
      {"the tile scales", [&] { tile.SetScale(3); }},
  };
  // One painter serves all the changes, since what it keeps from one paint to the next is what is
  // tested.
  KeptPainter kept;
  DrawList before;
  // The first paint gives the first change something to differ from.
  kept.Paint(scene, visible, before);
  for (const auto& [change, make] : changes) {
    make();
    DrawList expected, listed;
    WorldPainter().Paint(scene.Root(), visible, expected);
    kept.Paint(scene, visible, listed);
    EXPECT_EQ(Drawn(listed), Drawn(expected)) << change;
    // Without a visible effect, a kept list that had missed the change would still match, and the
    // entry would prove nothing.
    EXPECT_NE(Drawn(listed), Drawn(before)) << change << " changed nothing on screen";
    before = std::move(listed);
  }
}

}  // namespace
}  // namespace pallidora
