/*
 * Writes templates as XML into a temporary folder, instantiates them in a Scene and checks what
 * the objects then do. This covers error messages, parameters, layout, touches, animators and
 * bodies. Make writes and instantiates a template and then steps one frame of 0.02 s, so each
 * animator has already run that long when a test begins. Step goes through the stages of a frame
 * by hand, and Swipe sends a touch through three of them. Tests whose object may be destroyed keep
 * a Handle, the others a plain reference.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/base/files.h"
#include "engine/graphics/sprite_library.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_binder.h"
#include "engine/templates/template_library.h"
#include "engine/text/fonts.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "engine/world/body.h"
#include "support/temporary_folder.h"

namespace pallidora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Listener : Component {
  void Bind(TemplateBinder& bind) override {
    // The part is looked up only if the template gives the attribute, so most tests can use a
    // Listener without a label. A name that fits no part, or a part that is no Label, is an error.
    if (std::string name; bind.Value("needs", name)) bind(name, label);
    // The name is what templates write: on-click="Hear(5)" ends up here with 5.
    bind.Action("Hear", &Listener::Hear);
  }
  void Hear(int number) { heard.push_back(number); }

  Handle<Label> label;
  std::vector<int> heard;
};
PALLIDORA_COMPONENT(Listener);

// Notes how far up its parent stands when it is switched off.
struct Witness : Component {
  void OnDisable() override { seen.push_back(Object().Parent()->CurrentPose().offset.y); }

  std::vector<float> seen;
};
PALLIDORA_COMPONENT(Witness);

class TemplateTest : public testing::Test {
 protected:
  TemplateTest() {
    Write("Theme", R"(<theme><color name="ink" value="#3b3154"/><style name="wide" size="300 50"/></theme>)");
    // The library is optional only so that it can be made here, once Theme.xml is in its folder.
    templates.emplace(folder.Path());
  }

  void Write(const std::string& path, std::string_view xml) {
    // A failed ASSERT returns from Write alone; the caller goes on.
    ASSERT_TRUE(WriteFileAtomically(folder / (path + ".xml"), xml));
  }
  SceneObject& Make(std::string_view xml) {
    // A fresh number for every call, so no template is written over one that was loaded before.
    const std::string path = fmt::format("Test{}", ++count);
    Write(path, xml);
    SceneObject& object = Template(path).Instantiate(scene.Root());
    Step();
    return object;
  }
  void Step(int frames = 1, const InputFrame& input = {}) {
    for (int i = 0; i < frames; ++i) {
      scene.BeginFrame(0.02f);
      // Input comes before the update, so components meet a touch in its own frame. Layout comes
      // after it, so the bounds a test reads include what that update changed.
      Input::Current().Deliver(input);
      Body::PushApart(0.02f);
      scene.Update();
      if (Canvas::HasMain()) Canvas::Main().LayOut();
      scene.EndFrame();
    }
  }
  void Swipe(Vec2 from, Vec2 to) {
    Step(1, {.touches = {{0, TouchPhase::Began, from}}});
    Step(1, {.touches = {{0, TouchPhase::Moved, to, to - from}}});
    Step(1, {.touches = {{0, TouchPhase::Ended, to}}});
  }

  TemporaryFolder folder;
  SpriteLibrary sprites{BakedFolder()};
  Fonts fonts;
  std::optional<TemplateLibrary> templates;
  ManualClock clock{MakeDateTime(2027, 1, 1)};
  Scene scene{clock, 1};
  int count = 0;
};

TEST_F(TemplateTest, EveryMistakeNamesItsFileAndLine) {
  // The two cases with needs="title" differ in whether the part exists: first it is missing, then
  // it is there but a box. The last case has keys that run backwards in time.
  const std::pair<std::string, std::string> kCases[] = {
      {"<box></row>", "mismatch"},
      {"<blob/>", "no element <blob>"},
      {R"(<box sise="3"/>)", "knows no \"sise\""},
      {R"(<box fill="plaid"/>)", "plaid"},
      {R"(<box style="tall"/>)", "no style \"tall\""},
      {R"(<image src="icons/nothing"/>)", "icons/nothing"},
      {R"(<use template="Nowhere"/>)", "no template \"Nowhere\""},
      {R"(<box controller="Nobody"/>)", "no component \"Nobody\""},
      {R"(<box controller="Listener" needs="title"/>)", "no part named \"title\""},
      {R"(<box controller="Listener" needs="title"><box name="title"/></box>)", "is no Label"},
      {R"(<button on-click="Shout"/>)", "action \"Shout\""},
      {R"xml(<button controller="Listener" on-click="Hear(x)"/>)xml", "action \"Hear(x)\""},
      {R"(<animator><state name="A" next="B"/></animator>)", "no state \"B\""},
      {R"(<animator><state name="A"><track target="leg" x="1"/></state></animator>)", "no part \"leg\""},
      {R"(<animator><state name="A"><track x="1:0 0:1"/></state></animator>)", "malformed"},
  };
  for (const auto& [xml, message] : kCases) {
    const std::string place = fmt::format("Test{}.xml:2", count + 1);
    EXPECT_THAT([&] { Make("<box>\n" + xml + "</box>"); },
                ThrowsMessage<DataError>(AllOf(HasSubstr(place), HasSubstr(message))));
  }
}

TEST_F(TemplateTest, NestedTemplatesTakeParametersAndChildren) {
  Write("Card", R"(<box style="wide"><param name="title"/><param name="note" default=""/>
                     <text name="title" text="{title}"/><text name="note" if="{note}"/><box name="body"><slot/></box>
                   </box>)");
  SceneObject& list = Make(R"(<object><use template="Card" name="card{number}" title="No. {index}" repeat="2">
                                <box name="guest"/></use></object>)");
  ASSERT_EQ(list.ChildCount(), 2);
  // {number} counts from 1 and {index} from 0, so the second card is card2 with the title "No. 1".
  EXPECT_EQ(list.Find("card2/title")->Get<Label>().GetText(), "No. 1");
  EXPECT_EQ(list.Find("card2")->Get<Widget>().Size(), Vec2(300, 50));
  EXPECT_NE(list.Find("card1/body/guest"), nullptr);
  // The note's default is empty, which makes its if fail, so the element is left out altogether.
  EXPECT_EQ(list.Find("note"), nullptr);
}

TEST_F(TemplateTest, RowsShareWhatIsLeftAndGridsWrap) {
  SceneObject& canvas = Make(R"(<canvas>
      <row size="500 100" padding="10" gap="20" anchor="top-left" align="start">
        <box name="fixed" size="100 40"/><box size="50" active="false"/><box name="rest" size="* *"/>
      </row>
      <grid name="grid" columns="2" cell="50" gap="10" anchor="bottom-right"><box name="cell{index}" size="* *" repeat="3"/></grid>
    </canvas>)");
  const auto bounds = [&](const char* name) { return canvas.Find(name)->Get<Widget>().Bounds(); };
  EXPECT_EQ(bounds("fixed"), (Rect{10, 10, 100, 40}));
  // The inactive box takes neither room nor a gap: 10 + 100 + 20 = 130, and 500 - 130 - 10 leaves
  // 360. The height is 100 less the padding on both sides.
  EXPECT_EQ(bounds("rest"), (Rect{130, 10, 360, 80}));
  // Two cells of 50 and a gap of 10 make the grid 110 wide. The third cell wraps to the first
  // column of the second row, at the canvas's bottom edge.
  EXPECT_EQ(bounds("cell2"), (Rect{1334 - 110, 750 - 50, 50, 50}));
}

TEST_F(TemplateTest, ATouchGoesToOneOfButtonListAndMap) {
  SceneObject& top = Make(R"xml(<object controller="Listener">
      <camera main="true"/>
      <object at="0 0 9"><collider size="100" on-release="Hear(9)"/></object>
      <object at="0 0 1"><collider size="1" on-release="Hear(1)"/></object>
      <canvas>
        <scroll name="list" size="200 200" anchor="top-left">
          <column><button size="200 100" on-click="Hear(2{index})" repeat="5"/></column>
        </scroll>
      </canvas>
    </object>)xml");
  // Row 150 is on the second button, whose index is 1, hence 21. A slip of 2 units still counts as
  // a click.
  Swipe({100, 150}, {100, 152});
  Swipe({100, 250}, {100, 250});  // The third button is clipped away here.
  // In the middle of the screen both colliders lie under the finger and the nearer one takes the
  // touch. It keeps it, though the finger is lifted far away from it.
  Swipe({667, 375}, {0, 0});
  // A drag this long scrolls the list instead of clicking, so nothing more is heard.
  Swipe({100, 150}, {100, 20});
  EXPECT_THAT(top.Get<Listener>().heard, ElementsAre(21, 9, 1));

  Step(200);
  const ScrollView& list = top.Find("list")->Get<ScrollView>();
  // The drag alone makes 130, and the list may glide on from there. Five buttons of 100 in a view
  // of 200 leave at most 300 to scroll.
  EXPECT_GE(list.Offset(), 130);
  EXPECT_LE(list.Offset(), 300.1f);
}

TEST_F(TemplateTest, AnAnimatorFollowsItsParametersAndFiresItsEvents) {
  const Handle<SceneObject> door = Make(R"xml(<object controller="Listener" at="5 0">
      <object name="lamp" active="false"/>
      <animator>
        <state name="Shut"/>
        <state name="Open" loop="true" length="1">
          <track ease="linear" x="0:0 1:10"/><track target="lamp" visible="1"/><event at="0.5" action="Hear(5)"/>
        </state>
        <state name="Gone" behaviour="OnEnterStateDestroy"/>
        <transition from="Shut" to="Open" when="Open"/>
        <transition from="Open" to="Shut" when="!Open"/>
        <transition from="Shut" to="Gone" trigger="End"/>
      </animator>
    </object>)xml");
  Animator& animator = door->Get<Animator>();
  animator.SetBool("Open", true);
  Step(1);
  // No transition out of Open uses this trigger, so it stays set until the animator is back in
  // Shut.
  animator.SetTrigger("End");
  Step(79);
  // 80 steps in Open are 1.6 s, which is 0.6 s into the second round: 5 + 6 = 11. The event at 0.5
  // s has been passed twice by then.
  EXPECT_NEAR(door->Position().x, 11, 0.01f);
  EXPECT_TRUE(door->Find("lamp")->IsActive());
  EXPECT_THAT(door->Get<Listener>().heard, ElementsAre(5, 5));

  animator.SetBool("Open", false);
  Step(1);
  // Shut has no tracks, so position and lamp return to what the template gave them. The door still
  // stands, for the waiting trigger is taken only a step later.
  EXPECT_EQ(door->Position().x, 5);
  EXPECT_FALSE(door->Find("lamp")->IsActive());
  Step(1);
  EXPECT_FALSE(door) << "the trigger has waited for its transition";
}

TEST_F(TemplateTest, AnAnimatorPosesEachPartWithAllOfItsChannels) {
  // The parts' channels take turns, and the arm is hidden between two of its own.
  const Handle<SceneObject> rig = Make(R"xml(<object>
      <object name="arm" at="1 0" controller="Witness"/>
      <animator>
        <state name="Reach" length="1">
          <track ease="linear" x="0:0 1:10"/>
          <track target="arm" ease="linear" scale="0:1 1:3"/>
          <track ease="linear" y="0:0 1:4" alpha="0:1 1:-1"/>
          <track target="arm" visible="0:1 0.5:0"/>
          <track target="arm" ease="linear" rotation="0:0 1:90"/>
        </state>
      </animator>
    </object>)xml");
  SceneObject& arm = *rig->Find("arm");
  // Making it has taken the first step of 0.02 s.
  for (const auto& [steps, time] : {std::pair{14, 0.3f}, std::pair{20, 0.7f}}) {
    Step(steps);
    SCOPED_TRACE(time);
    EXPECT_NEAR(rig->CurrentPose().offset.x, 10 * time, 1e-3f);
    EXPECT_NEAR(rig->CurrentPose().offset.y, 4 * time, 1e-3f);
    // The track runs down to -1, but the alpha shown stops at 0.
    EXPECT_NEAR(rig->CurrentPose().alpha, std::max(1 - 2 * time, 0.f), 1e-3f);
    EXPECT_EQ(rig->CurrentPose().scale, Vec2(1, 1));
    EXPECT_EQ(rig->CurrentPose().rotation, 0);
    // The arm's place of at="1 0" is not part of its pose, which holds only what the tracks add.
    EXPECT_EQ(arm.CurrentPose().offset, Vec2(0, 0));
    EXPECT_NEAR(arm.CurrentPose().scale.x, 1 + 2 * time, 1e-3f);
    EXPECT_NEAR(arm.CurrentPose().scale.y, 1 + 2 * time, 1e-3f);
    EXPECT_NEAR(arm.CurrentPose().rotation, 90 * time, 1e-2f);
    EXPECT_EQ(arm.IsActive(), time < 0.5f);
  }
  // Hidden at 0.5 s, it found the channels before its own written.
  ASSERT_EQ(arm.Get<Witness>().seen.size(), 1);
  // The parent's y is 4 * 0.5 = 2 in that frame. A value left from the frame before would be 1.92,
  // outside the tolerance.
  EXPECT_NEAR(arm.Get<Witness>().seen[0], 2, 0.03f);
}

TEST_F(TemplateTest, AnAnimatorOutOfViewPosesItsPartsAsSoonAsItComesIntoView) {
  Write("Rig", R"(<object>
      <object name="leg"/>
      <animator cull-radius="1">
        <state name="Walk"><track target="leg" ease="linear" rotation="0:0 10:100"/></state>
      </animator>
    </object>)");
  SceneObject& world = Make(R"(<object>
      <object name="eye" at="0 0 -10"><camera main="true" size="5"/></object>
      <object name="carrier" at="100 0"><use template="Rig" name="carried"/></object>
      <use template="Rig" name="aside" at="0 40"/>
      <use template="Rig" name="moving" at="60 0"/>
    </object>)");
  const auto leg = [&](const char* rig) { return world.Find(rig)->Find("leg")->CurrentPose().rotation; };
  // Making it has taken the first step of 0.02 s.
  Step(9);
  EXPECT_EQ(leg("carried"), 0) << "out of view from the start";
  EXPECT_EQ(leg("moving"), 0);

  // Each comes into view in its own way: carried by its parent, by moving itself, by moving the camera.
  world.Find("carrier")->SetLocalPosition(Vec3{0, 2, 0});
  world.Find("moving")->SetPosition(Vec3{-3, 0, 0});
  Step(1);
  // The leg turns 10 degrees a second. Its time ran on while it was out of view, and the pose
  // shows in the very frame that brings it in.
  EXPECT_NEAR(leg("carried"), 2.2f, 1e-3f);  // at 0.22 s
  EXPECT_NEAR(leg("moving"), 2.2f, 1e-3f);
  EXPECT_EQ(leg("aside"), 0);
  world.Find("eye")->SetLocalPosition(Vec3{0, 40, -10});
  Step(1);
  EXPECT_NEAR(leg("aside"), 2.4f, 1e-3f);
  // One step later it would be 2.4 if it were still being posed; out of view it keeps its last
  // pose.
  EXPECT_NEAR(leg("carried"), 2.2f, 1e-3f) << "out of view again";
}

TEST_F(TemplateTest, AnAnimatorTakesATransitionOnTheFrameThatOpensIt) {
  const Handle<SceneObject> lift = Make(R"xml(<object>
      <animator>
        <state name="Rise" length="0.5"/>
        <state name="Rest"/>
        <state name="Fall"/>
        <transition from="Rise" to="Rest" at-end="true"/>
        <transition from="Rest" to="Fall" when="Go"/>
        <transition from="Fall" to="Rise" trigger="Again"/>
      </animator>
    </object>)xml");
  Animator& animator = lift->Get<Animator>();
  // Making it has taken the first step of 0.02 s; the end is reached on the 25th, and taken on the next.
  Step(24);
  EXPECT_EQ(animator.StateName(), "Rise");
  Step(1);
  EXPECT_EQ(animator.StateName(), "Rest");
  Step(10);
  EXPECT_EQ(animator.StateName(), "Rest");
  animator.SetBool("Go", true);
  Step(1);
  EXPECT_EQ(animator.StateName(), "Fall");
  Step(10);
  animator.Play("Rest");
  // Go is still true, so Rest is left again within this step.
  Step(1);
  EXPECT_EQ(animator.StateName(), "Fall") << "what it was told to play is open to the transitions at once";
  Step(10);
  animator.SetTrigger("Again");
  Step(1);
  EXPECT_EQ(animator.StateName(), "Rise");
}

TEST_F(TemplateTest, AnAnimatorBlendsBetweenStatesAndPassesOverPartsMissingOrGone) {
  const Handle<SceneObject> rig = Make(R"xml(<object>
      <object name="arm"/>
      <object name="leg"/>
      <animator loose="true">
        <state name="Swing" loop="true"><track target="arm leg tail" ease="linear" rotation="0:0 1:10"/></state>
        <state name="Raised"><track target="arm leg" ease="linear" rotation="0:40 1:60"/></state>
        <transition to="Raised" trigger="Raise" blend="0.4"/>
      </animator>
    </object>)xml");
  const auto rotation = [&](const char* part) { return rig->Find(part)->CurrentPose().rotation; };
  // Making it has taken the first step of 0.02 s.
  Step(24);
  // Half a second into Swing gives 5. The missing tail is passed over, and the loop's length comes
  // from the last key.
  EXPECT_NEAR(rotation("arm"), 5, 1e-3f) << "a loose rig animates the parts that it has";
  EXPECT_EQ(rotation("leg"), rotation("arm"));

  rig->Get<Animator>().SetTrigger("Raise");
  for (const int frame : {1, 10, 19}) {
    // Steps of 1, 9 and 9 bring the blend to frames 1, 10 and 19, or 0.02, 0.2 and 0.38 s of its
    // 0.4.
    Step(frame == 1 ? 1 : 9);
    SCOPED_TRACE(frame);
    const float time = 0.02f * frame;
    const float earlierShare = ApplyEase(Ease::Smooth, (0.4f - time) / 0.4f);
    // Swing's share of the blend stays at 5, the pose it had when the trigger came, while Raised
    // already moves on from 40 by 20 a second.
    EXPECT_NEAR(rotation("arm"), glm::mix(40 + 20 * time, 5.f, earlierShare), 1e-3f);
    EXPECT_EQ(rotation("leg"), rotation("arm"));
  }

  // A part that goes alone is no longer posed, not even through an object that takes its place in memory.
  rig->Find("leg")->Destroy();
  // The leg goes at the end of this frame, so its place is free before the newcomer is made.
  Step();
  SceneObject& newcomer = scene.Root().CreateChild("newcomer");
  Step(10);
  // 19 + 1 + 10 steps are 0.6 s into Raised, well past the blend: 40 + 20 * 0.6 = 52.
  EXPECT_NEAR(rotation("arm"), 52, 1e-3f);
  EXPECT_EQ(newcomer.CurrentPose(), Pose{});
}

TEST_F(TemplateTest, BodiesOnOneSpotDriftApart) {
  SceneObject& herd = Make(R"(<object><object repeat="3"><body radius="0.5"/></object></object>)");
  Step(100);
  // Going round with % 3 compares all three pairs. Bodies of radius 0.5 just touch at a distance
  // of 1, so 0.95 allows for a slight overlap.
  for (int i = 0; i < 3; ++i)
    EXPECT_GT(glm::distance(herd.Child(i).Position(), herd.Child((i + 1) % 3).Position()), 0.95f);
}

}  // namespace
}  // namespace pallidora
