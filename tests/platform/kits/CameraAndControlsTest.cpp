/*
 * Drives the gameplay kits through whole frames and checks what comes out: camera positions, input
 * axes, key presses, health reports. Touches go in through app.input(), a frame carries them
 * through the UI to the on-screen controls, and those feed the same input object that the tests
 * and components read back. Touch() sets one finger's state and runs the frame that acts on it, so
 * a gesture is a run of such calls in phase order.
 */
#include <gtest/gtest.h>

#include "platform/kits/CharacterKit.h"
#include "platform/kits/FollowCam.h"
#include "platform/kits/Rig.h"
#include "platform/kits/TouchControls.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Widgets.h"
#include "tests/platform/physics/SceneFixture.h"

using namespace eng;

namespace {

// Counts the frames in which Key::Action went down.
class KeyWatcher : public Component {
  HB_COMPONENT(KeyWatcher)

 public:
  int downFrames = 0;
  // Counting inside Update proves that components can see the key go down during a frame; a pulse
  // set and cleared between two updates would count as 0.
  void Update() override {
    if (world().services().input->GetKeyDown(Key::Action)) ++downFrames;
  }
};

class KitTest : public SceneFixture {
 protected:
  // The finger is number 0 in each call, so Began, Moved and Ended make up one gesture.
  void Touch(Vec2 px, TouchPhase phase) {
    app.input().SetTouches({eng::Touch{0, px, phase}});
    Frames(1);
  }
};

TEST_F(KitTest, FollowCamTakesItsFirstTargetAtOnceThenEasesAfterIt) {
  GameObject* player = Make("Player", {10, 0, 0});
  GameObject* cam = Make("Camera");
  auto* follow = cam->AddComponent<FollowCam>();
  Frames(2);
  EXPECT_EQ(cam->transform().position(), Vec3{}) << "no target: stays";
  follow->target = player;
  Frames(1);
  // The camera sits 2 up and 4 back from its target, and the first frame with a target puts it
  // there without easing.
  EXPECT_NEAR(Distance(cam->transform().position(), {10, 2, -4}), 0, 1e-4f);
  EXPECT_GT(cam->transform().forward().z, 0.5f) << "looks at the player";

  player->transform().SetPosition({10, 0, 10});
  Frames(1);
  const float firstStep = cam->transform().position().z;
  // With the player at z = 10 the camera's goal is z = 10 - 4 = 6. One frame must land strictly
  // between the old -4 and 6, which rules out both a snap and a standstill.
  EXPECT_GT(firstStep, -4);
  EXPECT_LT(firstStep, 6);
  Frames(100);
  EXPECT_NEAR(cam->transform().position().z, 6, 0.01f);

  follow->SetEnabled(false);
  player->transform().SetPosition({0, 0, 0});
  Frames(10);
  EXPECT_NEAR(cam->transform().position().z, 6, 0.01f) << "switched off: the camera stays";
}

TEST_F(KitTest, JoystickFeedsTheMoveAxisUntilReleasedCoveredOrHidden) {
  GameObject* canvas = Make("Canvas");
  canvas->AddComponent<Canvas>();
  TouchControls controls = BuildTouchControls(*canvas);
  // The stick's centre is at (170, 170) px with a radius of 110 px.
  Touch({280, 170}, TouchPhase::Began);
  EXPECT_NEAR(app.input().moveAxis().x, 1, 1e-4f);
  // The finger is 330 px above the centre, three times the radius, so the axis stops at 1 and the
  // knob at 110 px.
  Touch({170, 500}, TouchPhase::Moved);
  EXPECT_NEAR(app.input().moveAxis().y, 1, 1e-4f) << "clamped to the rim";
  EXPECT_NEAR(controls.joystick->knob->anchoredPosition.y, 110, 1e-3f);
  Touch({170, 500}, TouchPhase::Ended);
  EXPECT_EQ(app.input().moveAxis(), Vec2{});

  Touch({280, 170}, TouchPhase::Began);
  GameObject* dialog = Make("Dialog");
  dialog->AddComponent<Canvas>()->sortingOrder = 5;
  dialog->AddComponent<UIRect>()->Stretch();
  dialog->AddComponent<Image>();
  // The finger stays down and still, so only the dialog drawn above the stick can account for the
  // axis going back to zero.
  Touch({280, 170}, TouchPhase::Stationary);
  EXPECT_EQ(app.input().moveAxis(), Vec2{}) << "a screen over the stick lets go";
  world.Destroy(dialog);
  Touch({280, 170}, TouchPhase::Ended);

  // 55 px below the centre is half of the 110 px radius, hence -0.5.
  Touch({170, 115}, TouchPhase::Began);
  EXPECT_NEAR(app.input().moveAxis().y, -0.5f, 1e-4f);
  controls.root->SetActive(false);
  // No frame runs after SetActive, so the axis has to be cleared by the deactivation itself.
  EXPECT_EQ(app.input().moveAxis(), Vec2{}) << "hiding the controls lets go";
}

TEST_F(KitTest, JumpButtonMakesTheRigJump) {
  GameObject* ground = Make("Ground", {0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->size = {20, 1, 20};
  GameObject* unicorn = Make("Unicorn", {0, 1, 0});
  unicorn->AddComponent<RigidBody>();
  unicorn->AddComponent<CapsuleCollider>();
  unicorn->AddComponent<RigMotor>();
  unicorn->AddComponent<RigController>();
  unicorn->AddComponent<RigInput>();
  GameObject* canvas = Make("Canvas");
  canvas->AddComponent<Canvas>();
  TouchControls controls = BuildTouchControls(*canvas);
  // These frames let the body settle on the ground before the jump is asked for.
  Frames(10);
  controls.jump->Click();
  Frames(10);
  EXPECT_GT(unicorn->transform().position().y, 1.5f);
}

TEST_F(KitTest, TappingTheActionButtonPulsesItsKeyForOneFrame) {
  GameObject* canvas = Make("Canvas");
  canvas->AddComponent<Canvas>();
  TouchControls controls = BuildTouchControls(*canvas);
  auto* watcher = Make("Watcher")->AddComponent<KeyWatcher>();
  const Rect r = controls.action->gameObject().GetComponent<UIRect>()->ScreenRect();
  Touch(r.center(), TouchPhase::Began);
  EXPECT_EQ(watcher->downFrames, 0) << "a button acts on release";
  Touch(r.center(), TouchPhase::Ended);
  Frames(3);
  EXPECT_EQ(watcher->downFrames, 1);
  EXPECT_FALSE(app.input().GetKey(Key::Action));
}

TEST_F(KitTest, LookPadDragsBecomeTheCameraAxis) {
  GameObject* canvas = Make("Canvas");
  canvas->AddComponent<Canvas>();
  BuildTouchControls(*canvas);
  GameObject* unicorn = Make("Unicorn");
  auto* input = unicorn->AddComponent<RigInput>();
  Vec2 seen;
  app.input().SetTouches({eng::Touch{0, {900, 400}, TouchPhase::Began}});
  app.Step(kStep);
  app.input().SetTouches({eng::Touch{0, {972, 400}, TouchPhase::Moved}});
  world.Tick(kStep);  // read before the frame ends and clears it
  seen = input->cameraAxis();
  // A drag of 972 - 900 = 72 px reads as 0.1 on the axis.
  EXPECT_NEAR(seen.x, 0.1f, 1e-4f);
  app.input().EndFrame();
  EXPECT_EQ(input->cameraAxis(), Vec2{});
}

TEST_F(KitTest, HealthStaysWithinItsRangeAndReportsChanges) {
  auto* health = Make("Unicorn")->AddComponent<CharHealth>();
  std::vector<float> seen;
  health->onChanged.Add(health, [&](float h) { seen.push_back(h); });
  struct Case {
    float add, expected;
  };
  // Starting from 100, the sums are 70, then 120 held to 100, then -150 held to 0, then 0 again,
  // then 25. The fourth leaves the value as it was, so five calls give four reports.
  for (Case c : {Case{-30, 70}, Case{50, 100}, Case{-250, 0}, Case{-5, 0}, Case{25, 25}}) {
    health->Add(c.add);
    EXPECT_FLOAT_EQ(health->health(), c.expected) << c.add;
  }
  EXPECT_EQ(seen, (std::vector<float>{70, 100, 0, 25})) << "no report when nothing changed";
  // NaN would slip through a range clamp built on comparisons, so it has to be turned away and the
  // old value kept.
  health->Add(std::nanf(""));
  EXPECT_FLOAT_EQ(health->health(), 25);
  EXPECT_TRUE(Logged("not a finite amount"));
}

TEST_F(KitTest, AutoRotateAndMiniMapFollowTheirSettings) {
  GameObject* holder = Make("Rotator");
  holder->AddComponent<AutoRotate>()->degPerSec = {0, 90, 0};
  GameObject* player = Make("Player", {3, 0, 4});
  player->transform().SetEulerAngles({0, 45, 0});
  auto* map = Make("MiniMapCam")->AddComponent<MiniMap>();
  map->SetTarget(player);
  Frames(25);  // 0.5 s
  // 90 degrees a second for 25 frames of 0.02 s makes 45 degrees.
  EXPECT_NEAR(holder->transform().eulerAngles().y, 45, 0.01f);
  EXPECT_EQ(map->transform().position(), (Vec3{3, 40, 4}));
  EXPECT_LT(map->transform().forward().y, -0.99f) << "looks straight down";
  world.Destroy(player);
  Frames(2);
  // The map must drop its pointer once the player is destroyed, or it would go on following a dead
  // object.
  EXPECT_EQ(map->target(), nullptr);
}

}  // namespace
