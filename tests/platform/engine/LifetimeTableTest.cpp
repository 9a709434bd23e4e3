// The lifetime table of platform/engine/README.md, checked from outside: a
// subject arms every timed mechanism, each of which counts on a tally that
// lives on another, kept-alive object. After one thing happens to the
// subject, the tally shows which mechanisms still run.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Widgets.h"
#include "tests/support/TestWorld.h"

namespace {

enum Mechanism { kSequence, kDelayedCall, kTween, kListener, kContact, kAnimEvent, kMechanisms };
const char* const kMechanismNames[kMechanisms] = {"sequence", "delayed call",     "tween",
                                                  "listener", "contact callback", "animation event"};

// Counts, per mechanism, what reached it; it also raises the HUD button and
// walks a probe in and out of the subject's trigger every few frames.
class Tally : public eng::Component {
  HB_COMPONENT(Tally)

 public:
  std::array<int, kMechanisms> count{};
  eng::Button* hudButton = nullptr;
  eng::GameObject* probe = nullptr;
  void Update() override {
    if (hudButton) hudButton->Click();
    if (probe) probe->transform().SetPosition({(++frame_ / 3) % 2 ? 0.0f : 10.0f, 0, 0});
  }

 private:
  int frame_ = 0;
};

// Arms every mechanism in Start; each callback reaches only the tally.
class Subject : public eng::Component {
  HB_COMPONENT(Subject)

 public:
  eng::Ref<Tally> tally;
  bool armed = false;

  void Start() override {
    armed = true;
    StartSeq(Beat());
    InvokeRepeating(
        "Beat", [t = tally] { Note(t, kDelayedCall); }, 0, 1.0f / 60);
    eng::tween::Value(gameObject(), 0, 1, 1000, [t = tally](float) { Note(t, kTween); }, {.owner = this});
    tally->hudButton->onClick.Add(this, [t = tally] { Note(t, kListener); });
  }
  void OnTriggerEnter(eng::Collider&) override { Note(tally, kContact); }
  void OnAnimEvent(const std::string&) override { Note(tally, kAnimEvent); }

 private:
  static void Note(const eng::Ref<Tally>& t, Mechanism m) {
    if (t) ++t->count[m];
  }
  eng::Seq Beat() {
    for (;;) {
      co_await eng::NextFrame();
      Note(tally, kSequence);
    }
  }
};

struct Column {
  const char* name;
  void (*act)(eng::World&, Subject&);
  std::array<bool, kMechanisms> runs;  // in kMechanisms order
};

// sequence, delayed call, tween, listener, contact callback, animation event
const Column kColumns[] = {
    {"disable", [](eng::World&, Subject& s) { s.SetEnabled(false); }, {true, true, true, true, false, false}},
    {"deactivate",
     [](eng::World&, Subject& s) { s.gameObject().SetActive(false); },
     {false, true, true, true, false, false}},
    {"destroy_component", [](eng::World& w, Subject& s) { w.Destroy(&s); }, {false, false, false, false, false, false}},
    {"destroy_object",
     [](eng::World& w, Subject& s) { w.Destroy(&s.gameObject()); },
     {false, false, false, false, false, false}},
    {"scene_load", [](eng::World& w, Subject&) { w.LoadScene(1); }, {false, false, false, false, false, false}},
};

// How the subject came to be: built with the scene, or made by a tap that
// the input hook delivers before Update.
enum class Birth { Scene, Tap };

struct Case {
  Column column;
  Birth birth;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.column.name << (c.birth == Birth::Tap ? ", tapped" : ", built");
}

class Lifetimes : public ::testing::TestWithParam<Case> {
 protected:
  TestWorld tw;
  eng::Ref<Tally> tally;
  eng::Button* spawner = nullptr;
  bool tapPending = false;

  void SetUp() override {
    tw.w().RegisterScene(0, [this](eng::World& w) {
      eng::GameObject* keeper = w.CreateObject("Tally");
      w.KeepAlive(keeper);
      tally = keeper->AddComponent<Tally>();
      tally->hudButton = w.CreateObject("HudButton", &keeper->transform())->AddComponent<eng::Button>();
      tally->probe = w.CreateObject("Probe", &keeper->transform());
      tally->probe->AddComponent<eng::SphereCollider>()->radius = 0.25f;
      tally->probe->AddComponent<eng::RigidBody>()->kinematic = true;
      spawner = w.CreateObject("Spawner", &keeper->transform())->AddComponent<eng::Button>();
      spawner->onClick.Add(spawner, [this] { MakeSubject(); });
      if (GetParam().birth == Birth::Scene)
        MakeSubject();
      else
        tapPending = true;
    });
    tw.w().RegisterScene(1, [](eng::World&) {});
    tw.w().AddInputHook([this] {
      if (tapPending) spawner->Click();
      tapPending = false;
    });
    tw.w().LoadSceneNow(0);
  }

  void MakeSubject() {
    eng::GameObject* o = tw.w().CreateObject("Subject");
    auto* trigger = o->AddComponent<eng::SphereCollider>();
    trigger->radius = 1;
    trigger->isTrigger = true;
    auto* anim = o->AddComponent<eng::Animator>();
    anim->AddState("Loop", 0.1f);
    anim->AddEvent("Loop", 0.5f, "Beat");
    o->AddComponent<Subject>()->tally = tally;
  }
};

TEST_P(Lifetimes, EachMechanismRunsOrEndsAsTheTableSays) {
  tw.Frames(30);
  Subject* subject = tw.w().FindOfType<Subject>();
  ASSERT_TRUE(subject && subject->armed);
  for (int m = 0; m < kMechanisms; ++m) ASSERT_GT(tally->count[m], 0) << kMechanismNames[m] << " never ran";

  GetParam().column.act(tw.w(), *subject);
  tw.Frames(1);  // destroys and scene loads land at the end of the frame
  tally->count = {};
  tw.Frames(30);
  for (int m = 0; m < kMechanisms; ++m)
    EXPECT_EQ(tally->count[m] > 0, GetParam().column.runs[m])
        << kMechanismNames[m] << " after " << GetParam().column.name << " (" << tally->count[m] << " calls)";
}

std::vector<Case> AllCases() {
  std::vector<Case> out;
  for (const Column& c : kColumns)
    for (Birth b : {Birth::Scene, Birth::Tap}) out.push_back({c, b});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Table, Lifetimes, ::testing::ValuesIn(AllCases()), [](const auto& info) {
  return std::string(info.param.column.name) + (info.param.birth == Birth::Tap ? "_tapped" : "_built");
});

}  // namespace
