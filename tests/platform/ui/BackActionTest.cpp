// The back key goes to the top-most screen that answers it, the way a tap
// goes to the top-most graphic, and nothing else sees the press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/Widgets.h"
#include "tests/support/CasePrint.h"
#include "tests/support/TestWorld.h"

namespace {

// Counts the back presses a game component would read itself.
class BackKeyReader : public eng::Component {
  HB_COMPONENT(BackKeyReader)

 public:
  int downs = 0, ups = 0;
  void Update() override {
    // Added up over frames, so a press reported in two frames would count as 2 and fail the tests
    // that expect 1.
    downs += world().services().input->GetKeyDown(eng::Key::Back);
    ups += world().services().input->GetKeyUp(eng::Key::Back);
  }
};

// A world whose frames pass input to the UI, with a reader component beside it and a record of
// which screens answered. The hook and the listeners capture this, so an instance must stay where
// it was built.
struct BackScreens {
  TestWorld tw;
  eng::UiEvents ui{tw.w()};
  BackKeyReader* reader = tw.w().CreateObject("Reader")->AddComponent<BackKeyReader>();
  std::vector<std::string> pressed;

  BackScreens() {
    // The UI has to process input before the reader's Update in the same frame. Otherwise the
    // reader would have counted the key before a screen could take it.
    tw.w().AddInputHook([this] { ui.Process(tw.input); });
  }

  // Makes a canvas that answers the back key by recording its name. Calls with equal orders are
  // told apart by the order in which they are made, so the sequence of calls in a case matters.
  eng::GameObject* Screen(const std::string& name, int order) {
    eng::GameObject* root = tw.w().CreateObject(name);
    root->AddComponent<eng::Canvas>()->sortingOrder = order;
    Answer(*root);
    return root;
  }
  // Makes a child that answers for itself but has no canvas of its own, so sortingOrder cannot set
  // it apart from its parent.
  eng::GameObject* Dialog(eng::GameObject& parent, const std::string& name) {
    eng::GameObject* o = tw.w().CreateObject(name, &parent.transform());
    Answer(*o);
    return o;
  }
  void Answer(eng::GameObject& o) {
    auto* back = o.AddComponent<eng::BackAction>();
    // The name is copied into the listener, which then needs nothing from the object when it runs.
    // The BackAction itself is the listener's owner.
    back->onBack.Add(back, [this, name = o.name] { pressed.push_back(name); });
  }
  // Press and release each get their own frame, so that the reader has a chance to see both the
  // down and the up.
  void PressBack() {
    tw.input.PressKey(eng::Key::Back);
    tw.Frames(1);
    tw.input.ReleaseKey(eng::Key::Back);
    tw.Frames(1);
  }
};

struct BackTopCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture and must build everything
  // through the argument.
  void (*arrange)(BackScreens&);
  const char* answers;  // the screen that takes the key, or "" for none
};

void PrintTo(const BackTopCase& c, std::ostream* os) { caseprint::Fields(os, "name", c.name, "answers", c.answers); }

class BackKeyTopMost : public ::testing::TestWithParam<BackTopCase> {};

TEST_P(BackKeyTopMost, OnlyTheTopMostAnswerTakesTheKey) {
  BackScreens s;
  GetParam().arrange(s);
  s.PressBack();
  const std::string expected = GetParam().answers;
  if (expected.empty()) {
    EXPECT_TRUE(s.pressed.empty());
    EXPECT_EQ(s.reader->downs, 1) << "with no screen to answer, the game reads the key itself";
    EXPECT_EQ(s.reader->ups, 1);
  } else {
    // Comparing the whole list shows three things at once: the right screen answered, it did so
    // once, and no screen below it was called.
    EXPECT_EQ(s.pressed, std::vector<std::string>{expected});
    EXPECT_EQ(s.reader->downs, 0);
    EXPECT_EQ(s.reader->ups, 0) << "nor is the release of a press the UI answered seen";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BackKeyTopMost,
    ::testing::Values(BackTopCase{"higher_canvas",
                                  [](BackScreens& s) {
                                    // The higher canvas is made first, so the result must come
                                    // from sortingOrder; going by the latest canvas would pick
                                    // Menu.
                                    s.Screen("Dialog", 10);
                                    s.Screen("Menu", 0);
                                  },
                                  "Dialog"},
                      BackTopCase{"later_canvas_of_the_same_order",
                                  [](BackScreens& s) {
                                    s.Screen("Menu", 0);
                                    s.Screen("Panel", 0);
                                  },
                                  "Panel"},
                      BackTopCase{"dialog_inside_its_screen",
                                  [](BackScreens& s) { s.Dialog(*s.Screen("Wheel", 0), "PrizePanel"); }, "PrizePanel"},
                      BackTopCase{"hidden_dialog",
                                  [](BackScreens& s) {
                                    s.Screen("Menu", 0);
                                    s.Screen("Dialog", 10)->SetActive(false);
                                  },
                                  "Menu"},
                      BackTopCase{"dialog_closing_this_frame",
                                  [](BackScreens& s) {
                                    s.Screen("Menu", 0);
                                    // No frame runs between Destroy and the key press, so a dialog
                                    // already on its way out must be passed over at once.
                                    s.tw.w().Destroy(s.Screen("Dialog", 10));
                                  },
                                  "Menu"},
                      BackTopCase{"switched_off_answer",
                                  [](BackScreens& s) {
                                    s.Screen("Menu", 0);
                                    // Only the BackAction is switched off. The object and its
                                    // canvas stay active, and the key still goes on to Menu.
                                    s.Screen("Dialog", 10)->GetComponent<eng::BackAction>()->SetEnabled(false);
                                  },
                                  "Menu"},
                      BackTopCase{"nothing_answers", [](BackScreens& s) { s.tw.w().CreateObject("Bare"); }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct BackButtonsCase {
  const char* name;
  bool firstShown, firstInteractable, hasFallback;
  const char* result;  // "first", "second", "fallback" or "nothing"
};

void PrintTo(const BackButtonsCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "firstShown", c.firstShown, "firstInteractable", c.firstInteractable,
                    "hasFallback", c.hasFallback, "result", c.result);
}

class BackKeyButtons : public ::testing::TestWithParam<BackButtonsCase> {};

// Calls Press directly, without frames or key input, so only the choice among buttons and fallback
// is tested. Both flags matter for the first button: hidden with interactable true, or shown with
// interactable false, it is passed over and the second one is tried.
TEST_P(BackKeyButtons, TheKeyTapsTheFirstButtonAFingerCouldTap) {
  const BackButtonsCase& c = GetParam();
  TestWorld tw;
  eng::GameObject* root = tw.w().CreateObject("Screen");
  auto* back = root->AddComponent<eng::BackAction>();
  std::string result = "nothing";
  auto button = [&](const char* name) {
    auto* b = tw.w().CreateObject(name, &root->transform())->AddComponent<eng::Button>();
    // The name is captured by value because the helper's parameter is gone by the time of the
    // click, while result outlives the listeners' use here.
    b->onClick.Add(b, [&result, name] { result = name; });
    // Buttons are tried in list order, so the order of the two button() calls decides which one is
    // "first".
    back->buttons.emplace_back(b);
    return b;
  };
  eng::Button* first = button("first");
  first->gameObject().SetActive(c.firstShown);
  first->interactable = c.firstInteractable;
  // The second is hidden whenever there is a fallback, so the fallback runs
  // when the first cannot be tapped.
  button("second")->gameObject().SetActive(!c.hasFallback);
  if (c.hasFallback) back->onBack.Add(back, [&result] { result = "fallback"; });
  // With first hidden and a fallback present, both buttons are hidden and onBack runs. With first
  // tappable, the same fallback must stay silent, or it would overwrite the result.
  back->Press();
  EXPECT_EQ(result, c.result);
}

INSTANTIATE_TEST_SUITE_P(Table, BackKeyButtons,
                         ::testing::Values(BackButtonsCase{"first_tappable", true, true, false, "first"},
                                           BackButtonsCase{"first_hidden", false, true, false, "second"},
                                           BackButtonsCase{"first_locked", true, false, false, "second"},
                                           BackButtonsCase{"none_tappable_runs_the_fallback", false, true, true,
                                                           "fallback"},
                                           BackButtonsCase{"first_wins_over_the_fallback", true, true, true, "first"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BackAction, ADialogWithNoWayOutByBackStillKeepsTheKeyFromTheScreenUnderIt) {
  BackScreens s;
  s.Screen("Menu", 0);
  s.tw.w().CreateObject("Offer")->AddComponent<eng::Canvas>()->sortingOrder = 60;
  // This BackAction has neither buttons nor listeners, so a press does nothing visible. It still
  // uses up the key: Menu below records nothing and the reader sees no press.
  s.tw.w().Find("Offer")->AddComponent<eng::BackAction>();
  s.PressBack();
  EXPECT_TRUE(s.pressed.empty());
  EXPECT_EQ(s.reader->downs, 0);
}

TEST(BackAction, ATapOfTheSameFrameThatOpensADialogHandsItTheKey) {
  BackScreens s;
  eng::GameObject* menu = s.Screen("Menu", 0);
  auto* r = menu->AddComponent<eng::UIRect>();
  r->Stretch();
  menu->AddComponent<eng::Image>();
  auto* open = menu->AddComponent<eng::Button>();
  // The screen is made inside the click, so it does not exist until the tap has been processed.
  open->onClick.Add(open, [&s] { s.Screen("Settings", 20); });
  s.tw.input.SetTouches({{0, {640, 360}, eng::TouchPhase::Began}});
  s.tw.Frames(1);
  s.tw.input.SetTouches({{0, {640, 360}, eng::TouchPhase::Ended}});
  // The finger lifts and the key goes down in one frame. The tap must be handled first: it opens
  // Settings at order 20, which then outranks Menu at 0. In the other order Menu would be
  // recorded.
  s.tw.input.PressKey(eng::Key::Back);
  s.tw.Frames(1);
  EXPECT_EQ(s.pressed, std::vector<std::string>{"Settings"});
}

}  // namespace
