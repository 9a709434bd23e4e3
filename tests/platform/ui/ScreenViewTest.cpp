/*
 * Captures what a world shows on a 1280 by 720 screen and checks the result: UI nodes with their
 * path, text and whether they can be pressed, and marks for meshes in front of the camera. One
 * test goes the other way and feeds a tap through an InputSink at the centre that a capture
 * reported. The UI tests share a fixture of two canvases, whose dialog starts hidden; a capture is
 * a snapshot, so they take a new one after a change.
 */
#include "platform/ui/ScreenView.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/render/Render.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/Widgets.h"
#include "tests/support/TestWorld.h"

namespace {

// A menu canvas with a Play button and a label, and a dialog canvas drawn
// above it whose panel covers the button when shown.
struct DrawnMenu : ::testing::Test {
  // Declared first because the initializers below build the UI events and the canvases from it;
  // members are set up in order of declaration.
  TestWorld tw;
  eng::UiEvents ui{tw.w()};
  eng::GameObject* menu = Canvas("Menu", 0);
  eng::GameObject* dialog = Canvas("Dialog", 5);
  eng::Button* play = Widget(menu, "Play", {640, 360}, {200, 80})->AddComponent<eng::Button>();
  eng::GameObject* cover = Widget(dialog, "Panel", {640, 360}, {600, 400});
  int clicks = 0;

  DrawnMenu() {
    auto* label = Widget(menu, "Title", {640, 600}, {400, 80}, false)->AddComponent<eng::Text>();
    label->text = "Hoofbeat";
    play->onClick.Add(play, [this] { ++clicks; });
    dialog->SetActive(false);
  }
  eng::GameObject* Canvas(const char* name, int order) {
    eng::GameObject* c = tw.w().CreateObject(name);
    c->AddComponent<eng::Canvas>()->sortingOrder = order;
    return c;
  }
  eng::GameObject* Widget(eng::GameObject* parent, const char* name, eng::Vec2 centre, eng::Vec2 size,
                          bool image = true) {
    eng::GameObject* o = tw.w().CreateObject(name, &parent->transform());
    auto* r = o->AddComponent<eng::UIRect>();
    // Both anchors sit on the same corner, so the position is measured from there and sizeDelta is
    // the full size. The 600 by 400 panel and the 200 by 80 button share a centre, which puts the
    // button wholly under the panel.
    r->anchorMin = r->anchorMax = {0, 0};
    r->anchoredPosition = centre;
    r->sizeDelta = size;
    if (image) o->AddComponent<eng::Image>();
    return o;
  }
  eng::ScreenView View() { return eng::CaptureScreen(tw.w(), ui, 1280, 720); }
  void Frame() {
    // No input hook is installed here, so the UI is run by hand, before the world steps on.
    ui.Process(tw.input);
    tw.Frames(1);
  }
};

TEST_F(DrawnMenu, ABareButtonIsPressableAndALabelShowsItsText) {
  const eng::ScreenView v = View();
  const eng::ScreenNode* p = v.Find("Play");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->button);
  EXPECT_TRUE(p->pressable);
  EXPECT_EQ(p->path, "Menu/Play");
  EXPECT_FLOAT_EQ(p->center().x, 640);
  ASSERT_NE(v.FindPath("Menu/Title"), nullptr);
  EXPECT_EQ(v.FindPath("Menu/Title")->text, "Hoofbeat");
  EXPECT_EQ(v.Find("Panel"), nullptr);  // a hidden screen is not seen
}

TEST_F(DrawnMenu, AButtonUnderADialogOrSwitchedOffIsSeenButNotPressable) {
  dialog->SetActive(true);
  // The view is a temporary, so its node is read within the same expression. Find still returns a
  // covered button, whereas Pressable gives null for it.
  EXPECT_FALSE(View().Find("Play")->pressable);
  EXPECT_EQ(View().Pressable("Play"), nullptr);
  // Hidden again, so that the next check can fail only through interactable.
  dialog->SetActive(false);
  play->interactable = false;
  EXPECT_FALSE(View().Find("Play")->pressable);
}

TEST_F(DrawnMenu, TheSinksTapIsAPressOfTheUiAndCountsAsOneInput) {
  eng::InputSink sink(tw.input, tw.w());
  const eng::Vec2 at = View().Find("Play")->center();
  sink.Finger(0, at, eng::TouchPhase::Began);
  Frame();
  EXPECT_TRUE(sink.FingerDown(0));
  sink.Finger(0, at, eng::TouchPhase::Ended);
  // Stamped with the frame's real time, as a back end stamps its events:
  // a swipe's speed is judged from these.
  EXPECT_GT(tw.input.touches().back().time, 0);
  EXPECT_DOUBLE_EQ(tw.input.touches().back().time, tw.w().time().unscaledTimeD());
  Frame();
  EXPECT_EQ(clicks, 1);
  sink.Stick({0, 1});
  sink.Stick({0, 1});  // held, not pushed again
  sink.Stick({});
  // The tap counts once for its two phases, the push of the stick once, the repeat not at all and
  // the return to rest once: 1 + 1 + 0 + 1 = 3.
  EXPECT_EQ(sink.inputs(), 3);
  EXPECT_FALSE(sink.FingerDown(0));
}

TEST(ScreenViewWorld, OnlyWhatIsInFrontOfTheCameraIsProjected) {
  TestWorld tw;
  eng::UiEvents ui{tw.w()};
  eng::GameObject* cam = tw.w().CreateObject("Camera");
  cam->AddComponent<eng::Camera>()->isMain = true;
  eng::GameObject* ahead = tw.w().CreateObject("Ball");
  ahead->AddComponent<eng::MeshRenderer>();
  ahead->transform().SetPosition({0, 0, 10});
  // The child has no offset of its own; it is there for MarkBelow, which must find a mark beneath
  // Ball and not Ball itself.
  tw.w().CreateObject("Leg", &ahead->transform())->AddComponent<eng::MeshRenderer>();
  eng::GameObject* behind = tw.w().CreateObject("Behind");
  behind->AddComponent<eng::MeshRenderer>();
  behind->transform().SetPosition({0, 0, -10});
  const eng::ScreenView v = eng::CaptureScreen(tw.w(), ui, 1280, 720);
  ASSERT_NE(v.Mark("Ball"), nullptr);
  // The camera is left at its default pose, so an object on the z axis lands at half of 1280, with
  // its z of 10 as depth.
  EXPECT_NEAR(v.Mark("Ball")->at.x, 640, 1);
  EXPECT_NEAR(v.Mark("Ball")->depth, 10, 1e-3);
  EXPECT_EQ(v.Mark("Behind"), nullptr);
  ASSERT_NE(v.MarkBelow("Ball"), nullptr);
  EXPECT_EQ(v.MarkBelow("Ball")->path, "Ball/Leg");
}

}  // namespace
