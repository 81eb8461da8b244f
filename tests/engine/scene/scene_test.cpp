/*
 * Steps a Scene by hand and checks when its components, sequences, handles and callbacks run and
 * when they stop. Components that write to a shared diary make the order of calls visible, and one
 * that switches others changes that order in the middle of a step. Destroying an object takes
 * effect in two parts, at once and at the end of the frame, so several tests step once more before
 * they look.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

namespace pallidora {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

struct Diarist : Component {
  explicit Diarist(Diary& diary) : diary(diary) {}

  void Note(const std::string& step) { diary.push_back(Object().Name() + " " + step); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  Diary& diary;
};

// Switches other components when it updates, as a controller switches its parts.
struct Switcher : Component {
  void Update() override {
    // The list is used up in one update. The targets' own handlers do not touch it, so it cannot
    // change under the loop.
    for (auto& [target, enable] : switches) target->SetEnabled(enable);
    switches.clear();
  }

  std::vector<std::pair<Component*, bool>> switches;
};

Sequence Count(int* count, int times, float interval) {
  for (int i = 0; i < times; ++i) {
    // Even a wait of 0 seconds lasts until the next frame, so the count rises by one a frame at
    // most intervals that short. With times at 0 the sequence ends without waiting.
    co_await Seconds(interval);
    ++*count;
  }
}

class SceneTest : public testing::Test {
 protected:
  void RunFor(int frames) {
    for (int i = 0; i < frames; ++i) scene.Step(1.f / 60);
  }

  // Declared before the scene and so destroyed after it: the components hold a reference to it.
  Diary diary;
  ManualClock clock{MakeDateTime(2027, 1, 1)};
  Scene scene{clock, 1};
};

TEST_F(SceneTest, EnablesEverythingBeforeItStartsAnything) {
  scene.Root().CreateChild("a").Add<Diarist>(diary);
  SceneObject& b = scene.Root().CreateChild("b");
  b.Add<Diarist>(diary);
  RunFor(1);
  b.Destroy();
  RunFor(1);
  // Starting waits for the step, when both objects are already enabled. Of b's end, the disabling
  // comes before that step's updates and the destruction after them.
  EXPECT_THAT(diary, ElementsAre("a create", "a enable", "b create", "b enable", "a start", "b start", "a update",
                                 "b update", "b disable", "a update", "b destroy"));
}

TEST_F(SceneTest, StepsKeepTheOrderOfStartingWhateverIsSwitchedOrDestroyed) {
  Diarist& a = scene.Root().CreateChild("a").Add<Diarist>(diary);
  Diarist& b = scene.Root().CreateChild("b").Add<Diarist>(diary);
  SceneObject& c = scene.Root().CreateChild("c");
  c.Add<Diarist>(diary);
  Switcher& switcher = c.Add<Switcher>();  // steps between c and d
  Diarist& d = scene.Root().CreateChild("d").Add<Diarist>(diary);
  RunFor(1);
  b.SetEnabled(false);
  d.SetEnabled(false);
  RunFor(1);
  b.SetEnabled(true);
  RunFor(1);
  // During the step: a, which has had its turn, is switched off and on again; b, too, is switched off for good.
  // d, after the switcher, takes its turn at once.
  switcher.switches = {{&a, false}, {&a, true}, {&b, false}, {&d, true}};
  RunFor(1);
  b.Object().Destroy();
  // Added after b has gone, e must come last and not inherit b's place between a and c.
  scene.Root().CreateChild("e").Add<Diarist>(diary);
  RunFor(2);

  std::erase_if(diary, [](const std::string& note) { return !note.ends_with("update"); });
  EXPECT_THAT(diary, ElementsAre("a update", "b update", "c update", "d update",  // all four
                                 "a update", "c update",                          // b and d switched off
                                 "a update", "b update", "c update",              // b back in its place
                                 "a update", "b update", "c update", "d update",  // d switched on just before its turn
                                 "a update", "c update", "d update", "e update",  // b gone, e last
                                 "a update", "c update", "d update", "e update"));
}

TEST_F(SceneTest, HandleSequenceAndCallbackGoQuietWithTheirObject) {
  SceneObject& parent = scene.Root().CreateChild("parent");
  const Handle<Component> component = parent.CreateChild("child").Add<Component>();
  int steps = 0;
  int calls = 0;
  component->Run(Count(&steps, 100, 0));
  const Action callback{component.Get(), [&] { ++calls; }};
  Signal<> signal;
  signal.Connect(callback);
  RunFor(2);
  signal.Emit();

  parent.Destroy();
  EXPECT_TRUE(component) << "it lasts until the end of the frame";
  RunFor(2);
  // Something new now stands where the child was, so a handle that knew only the place would come
  // back to life.
  scene.Root().CreateChild("reuses the slots").Add<Component>();
  callback();
  signal.Emit();

  EXPECT_FALSE(component);
  EXPECT_THROW(component->IsEnabled(), std::logic_error);
  EXPECT_EQ(steps, 2);
  // The one call came from the first Emit; neither the direct call nor the second Emit got
  // through.
  EXPECT_EQ(calls, 1);
}

Sequence CountThenDestroy(int* count, SceneObject* owner) {
  // 50 waits of 0.02 s are 1 s, or 60 frames. Each wait is 1.2 frames long, so rounding every one
  // up to whole frames would take 100.
  co_await Count(count, 50, 0.02f);
  co_await Count(count, 0, 1);
  owner->Destroy();
  // The owner goes at the end of this frame and the sequence with it, so the line below must never
  // run and the count stays at 50.
  co_await NextFrame();
  *count = -1;
}

TEST_F(SceneTest, ShortWaitsAddUpAndASequenceMayDestroyItsOwner) {
  const Handle<SceneObject> object = scene.Root().CreateChild("object");
  int count = 0;
  object->Add<Component>().Run(CountThenDestroy(&count, object.Get()));
  RunFor(59);
  EXPECT_TRUE(object);
  RunFor(3);
  EXPECT_FALSE(object);
  EXPECT_EQ(count, 50);
}

TEST_F(SceneTest, ChildrenFollowTheirParent) {
  SceneObject& parent = scene.Root().CreateChild("parent");
  SceneObject& child = parent.CreateChild("child");
  child.SetLocalPosition(Vec3{1, 0, 2});
  EXPECT_EQ(child.Position(), Vec3(1, 0, 2));

  parent.SetLocalPosition(Vec3{10, 10, 5});
  parent.SetScale({-2, 2});
  // x is 10 - 2 * 1 = 8. The scale has no z, so the depths just add up: 5 + 2 = 7.
  EXPECT_EQ(child.Position(), Vec3(8, 10, 7));

  child.SetPosition(Vec3{0, 0, 0});
  // The way back divides by the scale: x is (0 - 10) / -2 = 5, y is (0 - 10) / 2 = -5.
  EXPECT_EQ(child.LocalPosition(), Vec3(5, -5, -5));
}

}  // namespace
}  // namespace pallidora
