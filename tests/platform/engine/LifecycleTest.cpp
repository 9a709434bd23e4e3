/*
 * Pins down the order of component hooks and when creation, destruction and scene loads take
 * effect. Probe components write each hook they receive to a log that the fixture owns, and the
 * tests step a TestWorld frame by frame and compare that log, often clearing it first to drop the
 * startup hooks. Other small components act from inside Update or OnDestroy, where a change meets
 * a pass or a teardown already under way. Refs and Find show whether an object is still there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "tests/support/TestWorld.h"

namespace {

// Points at the running test's log, and is null outside a test.
std::vector<std::string>* gLog = nullptr;

// Records every lifecycle call as "<object>.<hook>".
class Probe : public eng::Component {
  HB_COMPONENT(Probe)

 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // Hooks can still arrive after TearDown has cleared gLog, as the fixture's world is destroyed
  // later with its members; the null check drops them.
  void Note(const char* hook) {
    if (gLog) gLog->push_back(gameObject().name + "." + hook);
  }
};

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { gLog = &log; }
  void TearDown() override { gLog = nullptr; }
  std::vector<std::string> log;
  TestWorld tw;
};

// Awake and OnEnable run inside Instantiate, before it returns. Start waits for the next frame.
TEST_F(Lifecycle, InstantiateWakesAtOnceAndStartsBeforeTheFirstUpdate) {
  eng::Template t{"Box", [](eng::GameObject& root) { root.AddComponent<Probe>(); }};
  eng::GameObject* o = tw.w().Instantiate(t);
  EXPECT_EQ(o->name, "Box(Clone)");
  EXPECT_EQ(log, (std::vector<std::string>{"Box(Clone).Awake", "Box(Clone).OnEnable"}));
  tw.Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"Box(Clone).Awake", "Box(Clone).OnEnable", "Box(Clone).Start",
                                           "Box(Clone).Update", "Box(Clone).LateUpdate"}));
}

TEST_F(Lifecycle, ASceneWakesEveryObjectBeforeAnyStart) {
  tw.w().RegisterScene(0, [](eng::World& w) {
    w.CreateObject("A")->AddComponent<Probe>();
    w.CreateObject("B")->AddComponent<Probe>();
  });
  tw.w().LoadSceneNow(0);
  tw.Frames(1);
  // The slice below reads the first six entries, so a shorter log has to stop the test here.
  ASSERT_GE(log.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 6),
            (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndCoversTheSubtree) {
  eng::GameObject* parent = tw.w().CreateObject("P");
  parent->AddComponent<Probe>();
  eng::GameObject* child = tw.w().CreateObject("C", &parent->transform());
  child->AddComponent<Probe>();
  tw.Frames(1);
  log.clear();
  eng::Ref<eng::GameObject> ref(parent);
  // Destroy only queues the object. Destroying the parent takes the child along, though nothing
  // names the child here.
  tw.w().Destroy(parent);
  // Same frame: still there and still findable.
  EXPECT_TRUE(ref);
  EXPECT_EQ(tw.w().Find("P"), parent);
  tw.Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(tw.w().Find("C"), nullptr);
  // The frame's updates ran before the teardown, then OnDisable before OnDestroy.
  auto pos = [&](const std::string& s) { return std::find(log.begin(), log.end(), s) - log.begin(); };
  EXPECT_LT(pos("P.Update"), pos("P.OnDisable"));
  EXPECT_LT(pos("C.OnDisable"), pos("C.OnDestroy"));
  EXPECT_LT(pos("P.OnDisable"), pos("P.OnDestroy"));
}

TEST_F(Lifecycle, DelayedDestroyUsesScaledTime) {
  eng::GameObject* o = tw.w().CreateObject("D");
  eng::Ref<eng::GameObject> ref(o);
  tw.w().Destroy(o, 0.5f);
  tw.w().time().SetTimeScale(0);
  // Two seconds pass at time scale 0 and use up none of the 0.5 s delay; the 0.6 s at scale 1 then
  // exceed it.
  tw.Seconds(2);
  EXPECT_TRUE(ref);
  tw.w().time().SetTimeScale(1);
  tw.Seconds(0.6);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DeactivationDisablesAndReactivationReEnablesWithoutASecondAwake) {
  eng::GameObject* o = tw.w().CreateObject("X");
  o->AddComponent<Probe>();
  tw.Frames(1);
  log.clear();
  o->SetActive(false);
  tw.Frames(1);
  o->SetActive(true);
  tw.Frames(1);
  // Neither Awake nor Start comes a second time, and the frame spent inactive adds no Update.
  EXPECT_EQ(log, (std::vector<std::string>{"X.OnDisable", "X.OnEnable", "X.Update", "X.LateUpdate"}));
}

TEST_F(Lifecycle, AComponentOnAnInactiveObjectAwakesOnlyWhenActivated) {
  eng::GameObject* o = tw.w().CreateObject("I");
  o->SetActive(false);
  o->AddComponent<Probe>();
  tw.Frames(2);
  EXPECT_TRUE(log.empty());
  // The held-back Awake and OnEnable run inside this call, with no frame needed.
  o->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"I.Awake", "I.OnEnable"}));
}

TEST_F(Lifecycle, KeptRootsSurviveASceneLoadAndOthersAreDestroyed) {
  tw.w().RegisterScene(0, [](eng::World& w) { w.CreateObject("SceneThing"); });
  tw.w().RegisterScene(1, [](eng::World& w) { w.CreateObject("Other"); });
  tw.w().LoadSceneNow(0);
  eng::GameObject* keep = tw.w().CreateObject("Shell");
  eng::GameObject* keptChild = tw.w().CreateObject("Part", &keep->transform());
  tw.w().KeepAlive(keptChild);  // keeping a child keeps its root
  tw.w().LoadScene(1);
  EXPECT_EQ(tw.w().activeSceneIndex(), 0);  // applied at the end of the frame
  tw.Frames(1);
  EXPECT_EQ(tw.w().activeSceneIndex(), 1);
  EXPECT_NE(tw.w().Find("Shell"), nullptr);
  EXPECT_NE(tw.w().Find("Other"), nullptr);
  EXPECT_EQ(tw.w().Find("SceneThing"), nullptr);
  // One event for each of the two loads.
  ASSERT_EQ(tw.events.OfType("scene").size(), 2u);
}

TEST_F(Lifecycle, BackgroundLoadLandsOneFrameLater) {
  tw.w().RegisterScene(0, [](eng::World&) {});
  tw.w().RegisterScene(1, [](eng::World&) {});
  tw.w().LoadSceneNow(0);
  // LoadScene lands at the end of the next frame run; the async load needs a second one.
  tw.w().LoadSceneAsync(1);
  tw.Frames(1);
  EXPECT_EQ(tw.w().activeSceneIndex(), 0);
  tw.Frames(1);
  EXPECT_EQ(tw.w().activeSceneIndex(), 1);
}

TEST_F(Lifecycle, LoadingAnUnknownSceneLogsAndKeepsTheCurrentOne) {
  tw.w().RegisterScene(0, [](eng::World&) {});
  tw.w().LoadSceneNow(0);
  tw.w().LoadScene(7);
  tw.Frames(1);
  EXPECT_EQ(tw.w().activeSceneIndex(), 0);
  EXPECT_FALSE(tw.events.OfType("log").empty());
}

TEST_F(Lifecycle, AnObjectMadeByATapBeforeUpdateStartsOnTheNextFrameBeforeItsFirstUpdate) {
  bool tap = false;
  // The hook clears the flag it holds by reference, so the second of the two frames below makes no
  // second object.
  tw.w().AddInputHook([&] {
    if (tap) tw.w().CreateObject("Tapped")->AddComponent<Probe>();
    tap = false;
  });
  tw.Frames(1);
  tap = true;
  tw.Frames(2);
  // Nothing of the tap's own frame reaches it: Start comes first, a frame later.
  EXPECT_EQ(log, (std::vector<std::string>{"Tapped.Awake", "Tapped.OnEnable", "Tapped.Start", "Tapped.Update",
                                           "Tapped.LateUpdate"}));
}

// Switches another component back on from its Update, on one frame.
class Switcher : public eng::Component {
  HB_COMPONENT(Switcher)

 public:
  eng::Component* target = nullptr;
  std::uint64_t onFrame = 0;
  void Update() override {
    if (time().frameCount() == onFrame) target->SetEnabled(true);
  }
};

TEST_F(Lifecycle, AComponentSwitchedBackOnDuringUpdateFirstUpdatesOnTheNextFrame) {
  auto* switcher = tw.w().CreateObject("Switcher")->AddComponent<Switcher>();
  auto* late = tw.w().CreateObject("Late")->AddComponent<Probe>();
  tw.Frames(1);  // both started
  late->SetEnabled(false);
  tw.Frames(1);
  switcher->target = late;
  // The count read between frames belongs to the last frame, so one more is what Update sees in
  // the next.
  switcher->onFrame = tw.w().time().frameCount() + 1;
  log.clear();
  tw.Frames(1);
  // Enabled after the pass began: not in this frame's Update, already in its LateUpdate.
  EXPECT_EQ(log, (std::vector<std::string>{"Late.OnEnable", "Late.LateUpdate"}));
  log.clear();
  tw.Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"Late.Update", "Late.LateUpdate"}));
}

// Makes an object from its OnDestroy, which counts its own teardown.
class Haunt : public eng::Component {
  HB_COMPONENT(Haunt)

 public:
  static inline int ghostsGone = 0;
  void OnDestroy() override {
    if (gameObject().name == "Haunted")
      world().CreateObject("Ghost")->AddComponent<Haunt>();
    else
      ++ghostsGone;
  }
};

TEST_F(Lifecycle, WhatAnOnDestroyCreatesGoesWithTheSceneAndWithTheWorld) {
  // The counter is static and outlives a world, so it has to be reset before use.
  Haunt::ghostsGone = 0;
  tw.w().RegisterScene(0, [](eng::World& w) { w.CreateObject("Haunted")->AddComponent<Haunt>(); });
  tw.w().RegisterScene(1, [](eng::World& w) { w.CreateObject("Haunted")->AddComponent<Haunt>(); });
  tw.w().LoadSceneNow(0);
  tw.w().LoadScene(1);
  // Scene 0's object makes its ghost while the scene is being torn down, so the teardown has to
  // pick up objects that appear during it.
  tw.Frames(1);
  EXPECT_EQ(tw.w().Find("Ghost"), nullptr) << "a ghost of scene 0 lived on into scene 1";
  EXPECT_EQ(Haunt::ghostsGone, 1);
  tw.world.reset();  // scene 1's object haunts the world's own teardown
  EXPECT_EQ(Haunt::ghostsGone, 2);
}

// Adds to its own object from its OnDestroy.
class Adder : public eng::Component {
  HB_COMPONENT(Adder)

 public:
  void OnDestroy() override {
    world().CreateObject("LateChild", &transform());
    gameObject().AddComponent<Probe>();
    world().CreateObject("Elsewhere")->transform().SetParent(&transform());
  }
};

TEST_F(Lifecycle, DestroysQueuedBeforeASceneSwitchAreForgottenWithTheScene) {
  tw.w().RegisterScene(0, [](eng::World& w) { w.CreateObject("Queued")->AddComponent<Probe>(); });
  tw.w().RegisterScene(1, [](eng::World&) {});
  tw.w().LoadSceneNow(0);
  eng::GameObject* queued = tw.w().Find("Queued");
  // The component and its owner are both queued, so the queue holds two entries that the scene
  // load is about to free.
  tw.w().Destroy(queued->GetComponent<Probe>());
  tw.w().Destroy(queued);
  tw.w().LoadSceneNow(1);  // frees both before the frame that would process the queue
  // Cleared after the load, whose own teardown hooks would be in the log. Whatever appears from
  // here on would come from a stale queue entry.
  log.clear();
  tw.Frames(1);
  EXPECT_TRUE(log.empty());
}

TEST_F(Lifecycle, NothingJoinsAnObjectThatIsAlreadyTornDown) {
  eng::GameObject* o = tw.w().CreateObject("Dying");
  o->AddComponent<Adder>();
  tw.w().Destroy(o);
  tw.Frames(1);
  EXPECT_EQ(tw.w().Find("LateChild"), nullptr);
  ASSERT_NE(tw.w().Find("Elsewhere"), nullptr) << "refused a parent that is gone, so it stays a root";
  EXPECT_EQ(tw.w().Find("Elsewhere")->transform().parent(), nullptr);
  EXPECT_TRUE(log.empty()) << "a component added to a torn-down object never wakes";
  // Each of the three refused attempts logs once.
  EXPECT_EQ(tw.events.OfType("log").size(), 3u);
}

TEST_F(Lifecycle, ACopyOutlivesTheTemplateItsSourceCameFrom) {
  eng::GameObject* live = nullptr;
  {
    eng::Template t{"Box", [](eng::GameObject& root) { root.AddComponent<Probe>(); }};
    live = tw.w().Instantiate(t);
  }
  // The template has gone out of scope by now, so copying a live object must not reach back to the
  // template it was built from.
  eng::GameObject* copy = tw.w().Instantiate(*live);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->GetComponent<Probe>(), nullptr);
}

// Loads another scene at once from inside a frame.
class Jumper : public eng::Component {
  HB_COMPONENT(Jumper)

 public:
  int updates = 0;
  void Update() override {
    ++updates;
    world().LoadSceneNow(1);
    ++updates;  // still alive: the load waits for the end of the frame
  }
};

TEST_F(Lifecycle, AnImmediateLoadDuringAFrameWaitsForTheFramesEnd) {
  tw.w().RegisterScene(0, [](eng::World& w) { w.CreateObject("J")->AddComponent<Jumper>(); });
  tw.w().RegisterScene(1, [](eng::World& w) { w.CreateObject("Landed"); });
  tw.w().LoadSceneNow(0);
  // The Ref turns false once the component is destroyed, so the test can look at it after the
  // frame without touching freed memory.
  eng::Ref<Jumper> jumper(tw.w().FindOfType<Jumper>());
  tw.Frames(1);
  EXPECT_FALSE(jumper);
  EXPECT_EQ(tw.w().activeSceneIndex(), 1);
  EXPECT_NE(tw.w().Find("Landed"), nullptr);
  ASSERT_FALSE(tw.events.OfType("log").empty());
  // This ties the test to the wording of the message: the last log entry has to contain "at its
  // end".
  EXPECT_NE(tw.events.OfType("log").back().GetString("text").find("at its end"), std::string::npos);
}

}  // namespace
