/*
 * Feeds hand-made SDL events to InputMapper and checks the touches, keys and move axis that
 * eng::Input then reports. Two tables cover the mapping itself; two further tests run a TestWorld,
 * where a click has to reach a button and Escape an ad or a panel. The order is the same
 * throughout: queue the events, apply them to the input, then read the input or run a world frame.
 * A test keeps one mapper from start to end, because fingers and held keys carry over from one
 * Apply to the next.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <set>
#include <vector>

#include "platform/ads/SimulatedAds.h"
#include "platform/desktop/InputMapper.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/Widgets.h"
#include "tests/support/CasePrint.h"
#include "tests/support/TestWorld.h"

namespace {

using eng::TouchPhase;
using eng::Vec2;

// A HiDPI window: 200×100 window units, 400×200 pixels.
const Vec2 kWindow{200, 100}, kPixels{400, 200};

// SDL_Event is a union, so motion and button events must be filled through their own member; the
// type decides which. `which` names the mouse, and SDL_TOUCH_MOUSEID there marks an event that SDL
// made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
  }
  return e;
}
SDL_Event Down(int x, int y) { return Mouse(SDL_MOUSEBUTTONDOWN, x, y); }
SDL_Event Up(int x, int y) { return Mouse(SDL_MOUSEBUTTONUP, x, y); }
SDL_Event Move(int x, int y) { return Mouse(SDL_MOUSEMOTION, x, y); }

// SDL gives finger positions as fractions of the window from its top left, not in window units:
// (0.5, 0.25) in the 400×200 pixels is (200, 150) from the bottom left. A device of
// SDL_MOUSE_TOUCHID marks a touch made from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event FocusLost() {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  return e;
}

// A nonzero repeat marks the key events the system sends while a key is held.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode k, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = k;
  e.key.repeat = repeat;
  return e;
}

// One round of the mapper: the events queued before a single Apply, and the touches the input must
// hold after it, in this order.
struct Frame {
  std::vector<SDL_Event> events;
  std::vector<eng::Touch> expected;
};

// The SDL events print as their number; the touches are what a reader checks.
void PrintTo(const Frame& f, std::ostream* os) {
  *os << "{events: " << f.events.size() << ", expected: {";
  // Empty before the first touch, so that commas stand only between touches.
  const char* sep = "";
  for (const eng::Touch& t : f.expected) {
    *os << sep;
    caseprint::Fields(os, "id", t.id, "position", t.position, "phase", t.phase);
    sep = ", ";
  }
  *os << "}}";
}

// The frames run in order on one mapper, so a later frame's expectation depends on the events of
// the earlier ones.
struct TouchCase {
  const char* name;
  std::vector<Frame> frames;
};

void PrintTo(const TouchCase& c, std::ostream* os) { caseprint::Fields(os, "name", c.name, "frames", c.frames); }

class Touches : public ::testing::TestWithParam<TouchCase> {};

// Plays a case frame by frame: queue, apply, compare, end the frame. The size check is an ASSERT
// because the loop after it indexes both lists together.
TEST_P(Touches, FingersPerFrame) {
  eng::Input input;
  eng::desktop::InputMapper mapper;
  int n = 0;
  for (const Frame& f : GetParam().frames) {
    for (const SDL_Event& e : f.events) mapper.Queue(e);
    mapper.Apply(input, kWindow, kPixels);
    ASSERT_EQ(input.touches().size(), f.expected.size()) << "frame " << n;
    for (std::size_t i = 0; i < f.expected.size(); ++i) {
      const eng::Touch& got = input.touches()[i];
      const eng::Touch& want = f.expected[i];
      EXPECT_EQ(got.id, want.id) << "frame " << n;
      EXPECT_EQ(got.position, want.position) << "frame " << n;
      EXPECT_EQ(got.phase, want.phase) << "frame " << n;
    }
    // The frame ends only after its touches were compared, and before the next Apply fills in the
    // new ones.
    input.EndFrame();
    ++n;
  }
}

// The mouse is finger 0, and real touches are numbered from 1 whatever ids SDL gives them: 77
// becomes 1 and 91 becomes 2. A finger shows one phase per frame, so a press and release queued
// together come out as Began now and Ended in the next frame, though no event arrives then. In the
// swipe, Began keeps the press point (20, 160) and Ended has the release point, window (30, 40),
// which is pixel (60, 120). After the focus is lost, the late finger-up must not end finger 1
// twice.
INSTANTIATE_TEST_SUITE_P(Table, Touches,
                         ::testing::Values(
                             // Window (10, 20) from the top left is pixel (20, 160) from the bottom left.
                             TouchCase{"QuickClickIsPressThenRelease",
                                       {{{Down(10, 20), Up(10, 20)}, {{0, {20, 160}, TouchPhase::Began}}},
                                        {{}, {{0, {20, 160}, TouchPhase::Ended}}},
                                        {{}, {}}}},
                             TouchCase{"DragMovesTheFinger",
                                       {{{Down(10, 20)}, {{0, {20, 160}, TouchPhase::Began}}},
                                        {{Move(30, 40)}, {{0, {60, 120}, TouchPhase::Moved}}},
                                        {{}, {{0, {60, 120}, TouchPhase::Stationary}}},
                                        {{Up(30, 40)}, {{0, {60, 120}, TouchPhase::Ended}}}}},
                             TouchCase{"ASwipeWithinOneFrameStartsWhereTheFingerWentDown",
                                       {{{Down(10, 20), Move(30, 40), Up(30, 40)}, {{0, {20, 160}, TouchPhase::Began}}},
                                        {{}, {{0, {60, 120}, TouchPhase::Ended}}},
                                        {{}, {}}}},
                             TouchCase{"HoverAndOtherButtonsAreNoFinger",
                                       {{{Move(10, 20), Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT)}, {}}}},
                             TouchCase{"MouseEventsMadeFromTouchesAreSkipped",
                                       {{{Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                                          Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)},
                                         {}}}},
                             TouchCase{
                                 "RealTouchesAreFingersOneAndUp",
                                 {{{Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 91, 0.25f, 0.5f)},
                                   {{1, {200, 150}, TouchPhase::Began}, {2, {100, 100}, TouchPhase::Began}}},
                                  {{Finger(SDL_FINGERUP, 77, 0.5f, 0.25f), Finger(SDL_FINGERMOTION, 91, 0.5f, 0.5f)},
                                   {{1, {200, 150}, TouchPhase::Ended}, {2, {200, 100}, TouchPhase::Moved}}},
                                  {{}, {{2, {200, 100}, TouchPhase::Stationary}}}}},
                             // The window will not hear these fingers lift: they end with the focus.
                             TouchCase{"LosingTheFocusLiftsEveryFinger",
                                       {{{Down(10, 20), Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f)},
                                         {{0, {20, 160}, TouchPhase::Began}, {1, {200, 150}, TouchPhase::Began}}},
                                        {{FocusLost(), Finger(SDL_FINGERUP, 77, 0.5f, 0.25f)},
                                         {{0, {20, 160}, TouchPhase::Ended}, {1, {200, 150}, TouchPhase::Ended}}},
                                        {{}, {}}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// `down` holds the complete set of keys expected to be newly pressed; the test also checks that
// the other keys it knows are not.
struct KeyCase {
  const char* name;
  std::vector<SDL_Event> events;
  std::set<eng::Key> down;
  Vec2 axis;
};

// The events are left out of the printout, since an SDL_Event is a union with no readable form;
// the name tells the cases apart.
void PrintTo(const KeyCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "down", c.down, "axis", c.axis);
}

class Keys : public ::testing::TestWithParam<KeyCase> {};

// All events go into a single Apply, so a case describes what one frame makes of them.
TEST_P(Keys, MapToGameKeysAndTheMoveAxis) {
  eng::Input input;
  eng::desktop::InputMapper mapper;
  for (const SDL_Event& e : GetParam().events) mapper.Queue(e);
  mapper.Apply(input, kWindow, kPixels);
  for (eng::Key k : {eng::Key::Back, eng::Key::Space, eng::Key::Jump, eng::Key::Left, eng::Key::Right, eng::Key::Up,
                     eng::Key::Down, eng::Key::Action})
    EXPECT_EQ(input.GetKeyDown(k), GetParam().down.count(k) == 1) << static_cast<int>(k);
  // The axis follows the keys still held after the last event, while GetKeyDown tells of presses
  // made during the frame.
  EXPECT_EQ(input.moveAxis(), GetParam().axis);
}

// Space sets two keys at once. W with D gives (1, 1), so the axis is not scaled to length 1. In
// ReleaseStopsTheAxis, S goes down and up within the frame: the press still counts as Down, but
// the axis is back at 0. A repeat event alone is no press.
INSTANTIATE_TEST_SUITE_P(
    Table, Keys,
    ::testing::Values(
        KeyCase{"EscapeIsBack", {KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE)}, {eng::Key::Back}, {0, 0}},
        KeyCase{"BrowserBackIsBack", {KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK)}, {eng::Key::Back}, {0, 0}},
        KeyCase{"SpaceIsJump", {KeyEvent(SDL_KEYDOWN, SDLK_SPACE)}, {eng::Key::Space, eng::Key::Jump}, {0, 0}},
        KeyCase{"WAndDGoUpRight",
                {KeyEvent(SDL_KEYDOWN, SDLK_w), KeyEvent(SDL_KEYDOWN, SDLK_d)},
                {eng::Key::Up, eng::Key::Right},
                {1, 1}},
        KeyCase{"ArrowsToo", {KeyEvent(SDL_KEYDOWN, SDLK_LEFT)}, {eng::Key::Left}, {-1, 0}},
        KeyCase{"ReleaseStopsTheAxis",
                {KeyEvent(SDL_KEYDOWN, SDLK_s), KeyEvent(SDL_KEYUP, SDLK_s)},
                {eng::Key::Down},
                {0, 0}},
        KeyCase{"HeldKeyRepeatsAreNoNewPress", {KeyEvent(SDL_KEYDOWN, SDLK_SPACE, 1)}, {}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A mouse click where a button is drawn clicks it, as the driver's tap does.
TEST(MouseClick, PressesTheButtonUnderThePointer) {
  TestWorld tw;
  tw.screen.width = 400;
  tw.screen.height = 200;
  eng::UiEvents ui(tw.w());
  // Passes the touches that the mapper put into tw.input on to the interface when the world runs
  // its input hooks.
  tw.w().AddInputHook([&] { ui.Process(tw.input); });
  auto* canvas = tw.w().CreateObject("Canvas");
  canvas->AddComponent<eng::Canvas>()->referenceResolution = {400, 200};
  auto* button = tw.w().CreateObject("Play", &canvas->transform());
  auto* rect = button->AddComponent<eng::UIRect>();
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->anchoredPosition = {300, 50};  // pixels 260..340 × 30..70: window 130..170 × 65..85
  rect->sizeDelta = {80, 40};
  button->AddComponent<eng::Image>();
  int clicks = 0;
  auto* b = button->AddComponent<eng::Button>();
  b->onClick.Add(b, [&] { ++clicks; });

  eng::desktop::InputMapper mapper;
  // Press and release are queued together, and the mapper spreads them over two frames. The loop
  // therefore applies three times: for the press, for the release, and for a frame with no finger
  // left.
  auto click = [&](int x, int y) {
    mapper.Queue(Down(x, y));
    mapper.Queue(Up(x, y));
    for (int i = 0; i < 3; ++i) {
      mapper.Apply(tw.input, kWindow, kPixels);
      tw.Frames(1);
    }
  };
  // Window (40, 20) is pixel (80, 160), well outside the button.
  click(40, 20);
  EXPECT_EQ(clicks, 0);
  // Window (150, 75) is pixel (300, 50), the button's centre: 150 × 2 across, and 200 - 75 × 2 up.
  click(150, 75);
  EXPECT_EQ(clicks, 1);
}

// Esc in the window is the phone's back key, and takes the same road: with
// an ad on screen it closes the ad, not the panel under it.
TEST(EscapeKey, ClosesTheAdOnScreenAndNotThePanelUnderIt) {
  TestWorld tw;
  eng::UiEvents ui(tw.w());
  tw.w().AddInputHook([&] { ui.Process(tw.input); });
  auto& ads = tw.w().GetModule<eng::SimulatedAds>();
  // The ad must stay until Escape closes it; if it closed by itself, the first check would pass
  // without the key.
  ads.SetAutoClose(false);
  auto* panel = tw.w().CreateObject("FreeStuff");
  panel->AddComponent<eng::Canvas>();
  auto* back = panel->AddComponent<eng::BackAction>();
  int panelBacks = 0;
  back->onBack.Add(back, [&] { ++panelBacks; });
  eng::AdNetwork* fb = eng::AdsOf(tw.w()).Network("facebook");
  fb->Load(eng::AdKind::Rewarded, "reward");
  // Gives the simulated load time to finish, so that Show can succeed below.
  tw.Seconds(1);
  ASSERT_TRUE(fb->Show(eng::AdKind::Rewarded, "reward"));
  tw.Frames(1);

  eng::desktop::InputMapper mapper;
  // Press and release get a frame each, so the key is up again before the next call and the second
  // Escape is a new press.
  auto escape = [&] {
    mapper.Queue(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    mapper.Apply(tw.input, kWindow, kPixels);
    tw.Frames(1);
    mapper.Queue(KeyEvent(SDL_KEYUP, SDLK_ESCAPE));
    mapper.Apply(tw.input, kWindow, kPixels);
    tw.Frames(1);
  };
  escape();
  EXPECT_FALSE(ads.AdOnScreen());
  EXPECT_EQ(panelBacks, 0);
  // With the ad gone, the same key now reaches the panel, which shows that the first press was
  // used up by the ad and not lost.
  escape();
  EXPECT_EQ(panelBacks, 1);
}

}  // namespace
