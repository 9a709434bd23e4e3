/*
 * Drives UiEvents with hand-written touch lists and checks which control hears a press, a click, a
 * drag, a lift or a cancel. A touch test builds a Screen and calls Fingers once per simulated
 * frame; entries that share a finger id from Began to Ended form one gesture. The callbacks raise
 * the counters in Screen, and the tests compare those with the expected numbers. The last two
 * tests need no touches: they check the scaling of nested rects and the clamping of an image's
 * fill.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/Widgets.h"
#include "tests/support/CasePrint.h"
#include "tests/support/TestWorld.h"

namespace {

// A 1280×720 canvas with a button on the right, a stick area on the left
// and a scrolling strip of buttons at the top.
struct Screen {
  // Must stay the first member: ui and canvas are initialised from it, and members are initialised
  // in the order they are declared.
  TestWorld tw;
  eng::UiEvents ui{tw.w()};
  eng::GameObject* canvas = tw.w().CreateObject("Canvas");
  eng::Button* jump = nullptr;
  eng::PointerArea* stick = nullptr;
  eng::Button* inStrip = nullptr;
  eng::ScrollStrip* strip = nullptr;
  int jumps = 0, stripClicks = 0, stickDowns = 0, stickUps = 0, stickCancels = 0;

  // The callbacks capture this, so a Screen has to stay where it was built; a copy would leave
  // them counting into the original.
  Screen() {
    canvas->AddComponent<eng::Canvas>();
    jump = Widget<eng::Button>("Jump", {1100, 200}, {160, 160});
    jump->onClick.Add(jump, [this] { ++jumps; });
    stick = Widget<eng::PointerArea>("Stick", {200, 200}, {300, 300});
    stick->onPointerDown.Add(stick, [this](const eng::Touch&) { ++stickDowns; });
    stick->onPointerUp.Add(stick, [this](const eng::Touch&) { ++stickUps; });
    stick->onPointerCancel.Add(stick, [this] { ++stickCancels; });

    strip = Widget<eng::ScrollStrip>("Strip", {640, 600}, {400, 100});
    eng::GameObject* content = tw.w().CreateObject("Content", &strip->transform());
    auto* cr = content->AddComponent<eng::UIRect>();
    // The content hangs from the strip's left edge. The strip covers x 440 to 840 and the content
    // is 1200 wide, which leaves 800 units to scroll. The item starts 10 in and is 180 wide, so at
    // rest it covers x 450 to 630, with its centre at 540.
    cr->anchorMin = cr->anchorMax = cr->pivot = {0, 0.5f};
    cr->sizeDelta = {1200, 100};
    strip->content = cr;
    eng::GameObject* item = tw.w().CreateObject("Item", &content->transform());
    auto* ir = item->AddComponent<eng::UIRect>();
    ir->anchorMin = ir->anchorMax = ir->pivot = {0, 0.5f};
    ir->anchoredPosition = {10, 0};
    ir->sizeDelta = {180, 90};
    item->AddComponent<eng::Image>();
    inStrip = item->AddComponent<eng::Button>();
    inStrip->onClick.Add(inStrip, [this] { ++stripClicks; });
    tw.w().time().SetTimeScale(1);
  }

  // Anchoring to the canvas's lower left corner makes `centre` the same numbers that the touches
  // use. The image gives the widget a graphic that a hit test can find.
  template <class T>
  T* Widget(const char* name, eng::Vec2 centre, eng::Vec2 size) {
    eng::GameObject* o = tw.w().CreateObject(name, &canvas->transform());
    auto* r = o->AddComponent<eng::UIRect>();
    r->anchorMin = r->anchorMax = {0, 0};
    r->anchoredPosition = centre;
    r->sizeDelta = size;
    o->AddComponent<eng::Image>();
    return o->AddComponent<T>();
  }
  // One call is one frame of input, so the list must name each finger still down; one left out
  // counts as vanished. The world itself does not advance here, so a test that destroys an object
  // runs tw.Frames as well.
  void Fingers(std::vector<eng::Touch> touches) {
    tw.input.SetTouches(std::move(touches));
    ui.Process(tw.input);
    tw.input.EndFrame();
  }
};

using eng::TouchPhase;

TEST(UiEvents, ASecondFingerTapsWhileTheFirstHoldsTheStick) {
  Screen s;
  s.Fingers({{0, {200, 200}, TouchPhase::Began}});
  s.Fingers({{0, {210, 200}, TouchPhase::Moved}, {1, {1100, 200}, TouchPhase::Began}});
  // Finger 1 lifts over the button while finger 0 stays down. The lift must click the button and
  // leave the stick's press alone, hence one jump and no stick-up yet.
  s.Fingers({{0, {220, 200}, TouchPhase::Moved}, {1, {1100, 200}, TouchPhase::Ended}});
  EXPECT_EQ(s.jumps, 1);
  EXPECT_EQ(s.stickDowns, 1);
  EXPECT_EQ(s.stickUps, 0);
  s.Fingers({{0, {220, 200}, TouchPhase::Ended}});
  EXPECT_EQ(s.stickUps, 1);
}

// What happens to a finger that holds the stick, and how the stick hears
// the press end (once): a lift, or a cancel when it lost the finger. A
// held control never outlives the finger it can no longer see.
enum class WhileHeld { Nothing, Lifted, Vanished, Hidden, Disabled, ScreenOverIt, HintOverIt, PutDownAgain };

// The counts are those right after the event, before the closing move and lift. Both at zero means
// that the stick still holds the finger.
struct HoldCase {
  const char* name;
  WhileHeld what;
  int ups;      // pointer-ups the stick heard
  int cancels;  // presses it lost before the finger lifted
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case as named fields
// instead of raw bytes.
void PrintTo(const HoldCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "what", c.what, "ups", c.ups, "cancels", c.cancels);
}

class Holds : public ::testing::TestWithParam<HoldCase> {};

TEST_P(Holds, AHeldControlLetsGoOfAFingerItCanNoLongerSee) {
  Screen s;
  int drags = 0;
  s.stick->onDrag.Add(s.stick, [&drags](const eng::Touch&) { ++drags; });
  s.Fingers({{1, {200, 200}, TouchPhase::Began}});
  ASSERT_EQ(s.stickDowns, 1);
  // The finger neither moves nor lifts, so a press that ends in this frame ended because of what
  // changed around the stick.
  std::vector<eng::Touch> still{{1, {200, 200}, TouchPhase::Stationary}};
  switch (GetParam().what) {
    case WhileHeld::Nothing:
      s.Fingers(still);
      break;
    case WhileHeld::Lifted:
      s.Fingers({{1, {200, 200}, TouchPhase::Ended}});
      break;
    case WhileHeld::Vanished:
      s.Fingers({});  // the system took the touch away without an end
      break;
    case WhileHeld::Hidden:
      s.stick->gameObject().SetActive(false);
      s.Fingers(still);
      // The stick is back before the finger moves again, so the later checks show that a returning
      // control does not pick up its old press.
      s.stick->gameObject().SetActive(true);
      break;
    case WhileHeld::Disabled:
      s.stick->SetEnabled(false);
      s.Fingers(still);
      s.stick->SetEnabled(true);
      break;
    case WhileHeld::ScreenOverIt: {
      // A pause screen: a canvas of its own, drawn over everything.
      eng::GameObject* pause = s.tw.w().CreateObject("Pause");
      pause->AddComponent<eng::Canvas>()->sortingOrder = 5;
      pause->AddComponent<eng::UIRect>()->Stretch();
      pause->AddComponent<eng::Image>();
      s.Fingers(still);
      // With the pause screen gone, nothing covers the stick during the closing move and lift. It
      // still must hear neither, because the press was already cancelled.
      s.tw.w().Destroy(pause);
      s.tw.Frames(1);
      break;
    }
    case WhileHeld::HintOverIt:
      // A hint drawn on the stick's own canvas takes nothing from it.
      s.Widget<eng::Image>("Hint", {200, 200}, {100, 40});
      s.Fingers(still);
      break;
    case WhileHeld::PutDownAgain:
      // The same id begins again with no Ended in between. That is a new press on the button, so
      // the stick's old one counts as cancelled, not lifted.
      s.Fingers({{1, {1100, 200}, TouchPhase::Began}});
      break;
  }
  EXPECT_EQ(s.stickUps, GetParam().ups);
  EXPECT_EQ(s.stickCancels, GetParam().cancels);
  // Whatever the finger does now, a stick that let go hears none of it;
  // one that still holds hears the drag and the lift.
  const bool held = GetParam().ups + GetParam().cancels == 0;
  // x 230 is still on the stick, which covers 50 to 350. Silence from a stick that let go is
  // therefore not a matter of the finger being elsewhere.
  s.Fingers({{1, {230, 200}, TouchPhase::Moved}});
  s.Fingers({{1, {230, 200}, TouchPhase::Ended}});
  EXPECT_EQ(drags, held ? 1 : 0);
  // Both paths add up to one: a stick still holding gets its up from this last lift, and one that
  // let go had its up or cancel earlier.
  EXPECT_EQ(s.stickUps + s.stickCancels, 1);
  EXPECT_EQ(s.stickDowns, 1);
}

// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, Holds,
                         ::testing::Values(HoldCase{"held", WhileHeld::Nothing, 0, 0},
                                           HoldCase{"lifted", WhileHeld::Lifted, 1, 0},
                                           HoldCase{"finger_vanished", WhileHeld::Vanished, 0, 1},
                                           HoldCase{"control_hidden", WhileHeld::Hidden, 0, 1},
                                           HoldCase{"control_disabled", WhileHeld::Disabled, 0, 1},
                                           HoldCase{"screen_over_it", WhileHeld::ScreenOverIt, 0, 1},
                                           HoldCase{"hint_on_its_canvas", WhileHeld::HintOverIt, 0, 0},
                                           HoldCase{"put_down_elsewhere", WhileHeld::PutDownAgain, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UiEvents, AButtonUnderAScreenThatCameUpWhilePressedDoesNotClick) {
  Screen s;
  s.Fingers({{0, {1100, 200}, TouchPhase::Began}});
  ASSERT_TRUE(s.jump->pressed());
  eng::GameObject* dialog = s.tw.w().CreateObject("Dialog");
  dialog->AddComponent<eng::Canvas>()->sortingOrder = 5;
  dialog->AddComponent<eng::UIRect>()->Stretch();
  dialog->AddComponent<eng::Image>();
  // The press is dropped in this frame, when the finger is processed with the dialog over it.
  // Without it the button would not yet have lost the finger.
  s.Fingers({{0, {1100, 200}, TouchPhase::Stationary}});
  EXPECT_FALSE(s.jump->pressed());
  // The dialog goes before the lift, so the lift lands on the button itself. The missing click
  // then comes from the lost press and not from a dialog in the way.
  s.tw.w().Destroy(dialog);
  s.tw.Frames(1);
  s.Fingers({{0, {1100, 200}, TouchPhase::Ended}});
  EXPECT_EQ(s.jumps, 0);
}

TEST(UiEvents, AStripStillScrollsOnceItsButtonHasMovedFromUnderTheFinger) {
  Screen s;
  s.Fingers({{0, {540, 600}, TouchPhase::Began}});
  // The strip begins at x 440, so at 400 and 350 the finger has already left it. The drag must
  // carry on all the same, which the further move to 300 proves.
  for (float x : {500.0f, 450.0f, 400.0f, 350.0f}) s.Fingers({{0, {x, 600}, TouchPhase::Moved}});
  const float scrolled = s.strip->horizontalNormalizedPosition();
  s.Fingers({{0, {300, 600}, TouchPhase::Moved}});
  EXPECT_GT(s.strip->horizontalNormalizedPosition(), scrolled);
}

struct TapCase {
  const char* name;
  eng::Vec2 down, up;
  bool interactable;
  int clicks;
};

void PrintTo(const TapCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "down", c.down, "up", c.up, "interactable", c.interactable, "clicks", c.clicks);
}

class Taps : public ::testing::TestWithParam<TapCase> {};

TEST_P(Taps, ClickOnlyOnAReleaseOverTheSameInteractableButton) {
  Screen s;
  s.jump->interactable = GetParam().interactable;
  s.Fingers({{0, GetParam().down, TouchPhase::Began}});
  s.Fingers({{0, GetParam().up, TouchPhase::Ended}});
  EXPECT_EQ(s.jumps, GetParam().clicks);
  EXPECT_FALSE(s.jump->pressed());
}

// The button covers x 1020 to 1180 and y 120 to 280, so (1105, 205) is on it and (700, 200) is
// not. In slid_onto_it the finger lifts over the button but went down elsewhere, which gives no
// click.
INSTANTIATE_TEST_SUITE_P(Table, Taps,
                         ::testing::Values(TapCase{"on_it", {1100, 200}, {1105, 205}, true, 1},
                                           TapCase{"released_outside", {1100, 200}, {700, 200}, true, 0},
                                           TapCase{"slid_onto_it", {700, 200}, {1100, 200}, true, 0},
                                           TapCase{"not_interactable", {1100, 200}, {1100, 200}, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UiEvents, DraggingAStripScrollsItInsteadOfClickingTheButtonUnderTheFinger) {
  Screen s;
  s.Fingers({{0, {540, 600}, TouchPhase::Began}});
  s.Fingers({{0, {500, 600}, TouchPhase::Moved}});
  s.Fingers({{0, {400, 600}, TouchPhase::Moved}});
  s.Fingers({{0, {400, 600}, TouchPhase::Ended}});
  EXPECT_EQ(s.stripClicks, 0);
  // The finger travels 140 of the 800 hidden units, which is 0.175 of the range if all of it
  // scrolls. The check asks only for more than 0.1.
  EXPECT_GT(s.strip->horizontalNormalizedPosition(), 0.1f);
  s.strip->SetHorizontalNormalizedPosition(5);  // clamped to the end
  EXPECT_FLOAT_EQ(s.strip->horizontalNormalizedPosition(), 1);
}

TEST(UiEvents, WhatAStripHasScrolledOutOfViewCannotBeTapped) {
  Screen s;
  auto* item = s.inStrip->gameObject().GetComponent<eng::UIRect>();
  EXPECT_EQ(s.ui.HitTest(item->ScreenRect().center()).handler, s.inStrip);
  // Scrolling to the end shifts the content 800 to the left, which takes the item's centre from x
  // 540 to -260.
  s.strip->SetHorizontalNormalizedPosition(1);  // the item slides off to the left
  const eng::Vec2 at = item->ScreenRect().center();
  // Makes sure that the point really lies outside the visible part; otherwise the hit test below
  // would prove nothing.
  ASSERT_FALSE(eng::ClipRectOf(*s.inStrip)->Contains(at));
  EXPECT_NE(s.ui.HitTest(at).handler, s.inStrip);
}

TEST(UiEvents, TheTopmostGraphicTakesTheTap) {
  Screen s;
  // An image with no handler of its own still blocks a new tap on what lies under it. Unlike the
  // hint in the hold cases, it is there before the finger goes down.
  auto* cover = s.Widget<eng::Image>("Cover", {1100, 200}, {400, 400});
  (void)cover;
  s.Fingers({{0, {1100, 200}, TouchPhase::Began}});
  s.Fingers({{0, {1100, 200}, TouchPhase::Ended}});
  EXPECT_EQ(s.jumps, 0);
  EXPECT_EQ(s.ui.HitTest({1100, 200}).graphic->gameObject().name, "Cover");
}

TEST(UIRect, AScaledPanelShrinksWhatItHoldsAboutItsPivot) {
  Screen s;
  eng::GameObject* panel = s.tw.w().CreateObject("Panel", &s.canvas->transform());
  auto* pr = panel->AddComponent<eng::UIRect>();
  pr->sizeDelta = {400, 400};  // centred on the 1280×720 screen
  eng::GameObject* child = s.tw.w().CreateObject("Child", &panel->transform());
  auto* cr = child->AddComponent<eng::UIRect>();
  cr->sizeDelta = {100, 50};
  cr->anchoredPosition = {100, 0};
  EXPECT_FLOAT_EQ(cr->ScreenRect().center().x, 740);
  // The child's centre was 640 + 100 = 740. At half scale the offset is 50, which gives 690, and
  // the size goes from 100×50 to 50×25.
  panel->transform().SetLocalScale({0.5f, 0.5f, 1});
  const eng::Rect r = cr->ScreenRect();
  EXPECT_FLOAT_EQ(r.size().x, 50);
  EXPECT_FLOAT_EQ(r.size().y, 25);
  EXPECT_FLOAT_EQ(r.center().x, 690);  // the offset halves too
  EXPECT_FLOAT_EQ(r.center().y, 360);
}

TEST(Image, FillIsClampedToZeroToOne) {
  Screen s;
  auto* img = s.canvas->AddComponent<eng::Image>();
  // Only the first pair spells out its type; the bare braces after it take theirs from it. The
  // values lie below, inside and above the allowed range.
  for (auto [in, out] : {std::pair{-0.5f, 0.0f}, {0.25f, 0.25f}, {3.0f, 1.0f}}) {
    img->SetFillAmount(in);
    EXPECT_FLOAT_EQ(img->fillAmount(), out);
  }
}

}  // namespace
