/*
 * Drives the world frame by frame, at 60 frames a second unless a test gives another length, and
 * checks when sequences, delayed calls and fixed steps run and what ends them. Small components
 * start the timed work and count or note the frame in which it reached them; the tests then
 * compare those counts and frame numbers. StartSeq runs a sequence at once up to its first wait,
 * and from there the world's scheduler resumes it. Most tests arm between frames, so the next
 * frame is the first on which anything can be due.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <coroutine>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "tests/support/CasePrint.h"
#include "tests/support/TestWorld.h"

namespace {

// Where the stack stands in the caller: the address of a fresh frame.
[[gnu::noinline]] std::uintptr_t StackDepthMark() {
  // This has to stay a call of its own: inlined, it would read the frame of the function that
  // absorbed it, not a fresh one just below the caller.
  return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

// Sequences add to steps and delayed calls to calls, so a test can tell which of the two kept
// running.
class Host : public eng::Component {
  HB_COMPONENT(Host)

 public:
  int steps = 0;
  int calls = 0;
  bool finished = false;

  // Waits before it counts, so steps stays put until the first wait is over. It has no end of its
  // own: it runs until it is stopped or its owner takes it along.
  eng::Seq Counter(double every, bool real) {
    for (;;) {
      co_await (real ? eng::WaitReal(every) : eng::Wait(every));
      ++steps;
    }
  }
  eng::Seq Child() {
    co_await eng::Wait(0.1);
    ++steps;
  }
  // The second child is created only when the first has ended, so their waits add up: 0.1 s and
  // then another 0.1 s.
  eng::Seq Parent() {
    co_await Child();
    co_await Child();
    finished = true;
  }
  eng::Seq Throws() {
    // The wait puts the throw into a later resume by the scheduler, outside the StartSeq call that
    // began the sequence.
    co_await eng::Wait(0.1);
    throw std::runtime_error("the child gave up");
  }
  eng::Seq ParentOfAThrower() {
    co_await Throws();
    ++steps;  // a thrown child ends its whole sequence: never reached
    co_await eng::NextFrame();
    // Would catch a parent that skipped one step after the error but carried on a frame later.
    ++steps;
  }
  // Each level marks the stack, then awaits the next level down; the
  // deepest one waits a frame, so the whole chain also unwinds on resume.
  std::uintptr_t lowestMark = UINTPTR_MAX;
  // Starting at the far ends of the range lets the first mark set both the lowest and the highest.
  std::uintptr_t highestMark = 0;
  // Nested(n) makes n + 1 levels, all alive at once while the deepest waits. A level counts its
  // step only after its child has come back, so steps reaches n + 1 proves that the whole chain
  // unwound.
  eng::Seq Nested(int levelsBelow) {
    const std::uintptr_t mark = StackDepthMark();
    lowestMark = std::min(lowestMark, mark);
    highestMark = std::max(highestMark, mark);
    if (levelsBelow == 0) {
      co_await eng::NextFrame();
    } else {
      co_await Nested(levelsBelow - 1);
    }
    ++steps;
  }
  eng::Seq StopsEverything() {
    co_await eng::NextFrame();
    // This stops the running sequence as well, so its coroutine frame has to outlast the call for
    // the next line to run.
    StopAllSeqs();
    ++steps;  // code after the stop still runs to the next suspension
    co_await eng::NextFrame();
    ++steps;  // never reached
  }
};

// The members build on one another in this order: the world, an object in it, a Host on that
// object. The two pointers do not own anything and dangle once the object is destroyed.
struct Fixture {
  TestWorld tw;
  eng::GameObject* obj = tw.w().CreateObject("H");
  Host* host = obj->AddComponent<Host>();
};

struct WaitCase {
  const char* name;
  bool real;
  float scale;
  int expectedSteps;  // after 1 s of frames with 0.25 s waits
};

void PrintTo(const WaitCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "real", c.real, "scale", c.scale, "expectedSteps", c.expectedSteps);
}

class WaitScale : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WaitScale, ScaledWaitsFreezeAtScaleZeroAndRealWaitsGoOn) {
  Fixture f;
  // Set before the sequence starts, so the first wait runs at this scale as well.
  f.tw.w().time().SetTimeScale(GetParam().scale);
  f.host->StartSeq(f.host->Counter(0.25, GetParam().real));
  f.tw.Frames(61);  // a little over 1 s: the last wait lands on frame 60
  EXPECT_EQ(f.host->steps, GetParam().expectedSteps);
}

// At half scale 60 frames make 0.5 s of game time, enough for two waits of 0.25 s, while real
// waits still get all four. At scale zero the scaled count stays at 0.
INSTANTIATE_TEST_SUITE_P(Table, WaitScale,
                         ::testing::Values(WaitCase{"scaled_1", false, 1, 4}, WaitCase{"scaled_0", false, 0, 0},
                                           WaitCase{"scaled_half", false, 0.5f, 2}, WaitCase{"real_0", true, 0, 4},
                                           WaitCase{"real_half", true, 0.5f, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Sequences, RunSynchronouslyToTheFirstWaitAndResumeOnAFrameBoundary) {
  Fixture f;
  f.host->StartSeq(f.host->Parent());
  // Parent and its first child have already run, but only up to the child's wait.
  EXPECT_EQ(f.host->steps, 0);
  f.tw.Seconds(0.1);
  EXPECT_EQ(f.host->steps, 1);
  // The second child's wait begins when the first child ends, on frame 6, and is due six frames
  // later, which these 0.12 s cover.
  f.tw.Seconds(0.12);
  EXPECT_TRUE(f.host->finished);
  EXPECT_EQ(f.tw.w().scheduler().SeqCount(), 0u);
}

// Notes each part of the frame that reaches it, in order.
class FrameOrder : public eng::Component {
  HB_COMPONENT(FrameOrder)

 public:
  std::vector<std::string> seen;
  void Update() override { seen.push_back("Update"); }
  void LateUpdate() override { seen.push_back("LateUpdate"); }
  eng::Seq EachFrame() {
    for (;;) {
      co_await eng::NextFrame();
      seen.push_back("sequence");
    }
  }
};

TEST(Sequences, AFrameRunsUpdateThenSequencesThenDelayedCallsThenLateUpdate) {
  TestWorld tw;
  auto* o = tw.w().CreateObject("O")->AddComponent<FrameOrder>();
  // Lets the component start first, so the frame measured below is an ordinary one.
  tw.Frames(1);  // started
  o->StartSeq(o->EachFrame());
  o->InvokeRepeating(
      "Tick", [o] { o->seen.push_back("delayed call"); }, 0, 1.0f / 60);
  // Drops what the first frame noted. The sequence and the call were both armed between frames, so
  // both are due in the one frame that follows.
  o->seen.clear();
  tw.Frames(1);
  EXPECT_EQ(o->seen, (std::vector<std::string>{"Update", "sequence", "delayed call", "LateUpdate"}));
}

// An awaitable the scheduler knows nothing of would leave the sequence
// parked for ever; it ends there instead.
TEST(Sequences, ASequenceSuspendedOnAForeignAwaitableEnds) {
  Fixture f;
  struct Parks {
    static eng::Seq On(Host& h) {
      // Suspends without telling the scheduler when to resume, so no frame could ever wake it.
      co_await std::suspend_always{};
      ++h.steps;
    }
  };
  const eng::SeqId id = f.host->StartSeq(Parks::On(*f.host));
  f.tw.Frames(3);
  // The id may still be asked about after the end; it just reads as not running.
  EXPECT_FALSE(f.tw.w().scheduler().IsRunning(id));
  EXPECT_EQ(f.tw.w().scheduler().SeqCount(), 0u);
  EXPECT_EQ(f.host->steps, 0);
}

TEST(Sequences, ALongChainOfChildSequencesRunsOnAFlatStack) {
  Fixture f;
  // Deep enough to show any nesting: at a mere 16 bytes a level the stack would grow by 320,000
  // bytes, far above the 4096 allowed below.
  constexpr int kLevels = 20000;
  f.host->StartSeq(f.host->Nested(kLevels));
  f.tw.Frames(2);
  EXPECT_EQ(f.host->steps, kLevels + 1);  // every level came back to its parent
  // Each level starts from the scheduler's loop, not from its parent's
  // frame: the stack stands as deep for the last as for the first.
  EXPECT_LT(f.host->highestMark - f.host->lowestMark, 4096u);
}

TEST(Sequences, StopAllFromInsideOneOfTheOwnersSequencesIsSafe) {
  Fixture f;
  // A wait of 0.01 s is shorter than a frame of 1/60 s, so this sequence is due in the same frame
  // as the one that stops it.
  f.host->StartSeq(f.host->Counter(0.01, false));
  f.host->StartSeq(f.host->StopsEverything());
  f.tw.Frames(3);
  EXPECT_EQ(f.tw.w().scheduler().SeqCount(), 0u);
  // At most one step from each: the counter's, if it ran before the stop, and the one right after
  // StopAllSeqs. A third would mean that something was resumed after being stopped.
  EXPECT_LE(f.host->steps, 2);
}

TEST(Sequences, StoppingAllOfOneOwnersSequencesSparesEveryOtherOwners) {
  Fixture f;
  auto* other = f.tw.w().CreateObject("Other")->AddComponent<Host>();
  f.host->StartSeq(f.host->Counter(0.1, false));
  other->StartSeq(other->Counter(0.1, false));
  f.host->StopAllSeqs();
  f.tw.Seconds(1);
  EXPECT_EQ(f.host->steps, 0);
  // Ten waits of 0.1 s fit in the second, so the other owner's sequence lost no step to the stop.
  EXPECT_EQ(other->steps, 10);
}

TEST(Sequences, AThrowingChildEndsItsParentAtOnceAndTheErrorIsLogged) {
  Fixture f;
  f.host->StartSeq(f.host->ParentOfAThrower());
  f.tw.Seconds(0.5);
  EXPECT_EQ(f.host->steps, 0);
  // Nothing is left waiting, neither the child that threw nor the parent that awaited it.
  EXPECT_EQ(f.tw.w().scheduler().SeqCount(), 0u);
  bool logged = false;
  // Looks through all log events for the exception's text, as the message may carry more around it
  // and need not be the only one.
  for (auto& e : f.tw.events.OfType("log"))
    logged = logged || e.GetString("text").find("the child gave up") != std::string::npos;
  EXPECT_TRUE(logged);
}

// One thing done to the host or its object, and which of its two timed jobs should go on
// afterwards. The act is a plain function pointer, so its lambda can capture nothing and works
// through the Fixture it is handed.
struct SurvivalCase {
  const char* name;
  void (*act)(Fixture&);
  bool seqSurvives;
  bool invokeSurvives;
};

void PrintTo(const SurvivalCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "seqSurvives", c.seqSurvives, "invokeSurvives", c.invokeSurvives);
}

class Survival : public ::testing::TestWithParam<SurvivalCase> {};

TEST_P(Survival, SequencesDieWithTheObjectAndDelayedCallsOnlyWithTheComponent) {
  Fixture f;
  f.tw.w().RegisterScene(0, [](eng::World&) {});
  f.tw.w().RegisterScene(1, [](eng::World&) {});
  f.host->StartSeq(f.host->Counter(0.1, false));
  f.host->InvokeRepeating(
      "Tick", [h = f.host] { ++h->calls; }, 0.1f, 0.1f);
  // Neither job is due before 0.1 s and no frame has run yet, so both counts are still 0 here.
  // Whatever they show later happened after the act.
  GetParam().act(f);
  f.tw.Frames(30);
  // Passing true finds the host on a deactivated object too, so its counts can still be checked.
  // If the host was destroyed, the search finds none and f.host is not read, since it would point
  // at a dead component.
  eng::Ref<Host> alive(f.tw.w().FindOfType<Host>(true));
  if (GetParam().seqSurvives) {
    EXPECT_GT(f.host->steps, 0);
  } else if (alive) {
    EXPECT_EQ(f.host->steps, 0);
  }
  if (GetParam().invokeSurvives) {
    EXPECT_GT(f.host->calls, 0);
  } else if (alive) {
    EXPECT_EQ(f.host->calls, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Survival,
    ::testing::Values(SurvivalCase{"disabled", [](Fixture& f) { f.host->SetEnabled(false); }, true, true},
                      SurvivalCase{"deactivated", [](Fixture& f) { f.obj->SetActive(false); }, false, true},
                      SurvivalCase{"destroyed", [](Fixture& f) { f.tw.w().Destroy(f.obj); }, false, false},
                      SurvivalCase{"kept_across_load",
                                   [](Fixture& f) {
                                     // Marks the object before the load is carried out, which
                                     // would otherwise take it away with the scene being left.
                                     f.tw.w().KeepAlive(f.obj);
                                     f.tw.w().LoadScene(1);
                                   },
                                   true, true},
                      SurvivalCase{"cancelled", [](Fixture& f) { f.host->CancelInvoke("Tick"); }, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DelayedCalls, FreezeAtScaleZeroAndAreNotDueInTheFrameThatArmedThem) {
  Fixture f;
  int fired = 0;
  f.host->Invoke(
      "Once", [&] { ++fired; }, 0);
  // Even with no delay, Invoke only arms the call and does not run it on the spot.
  EXPECT_EQ(fired, 0);
  f.tw.Frames(1);
  EXPECT_EQ(fired, 1);
  f.host->Invoke(
      "Later", [&] { ++fired; }, 0.5f);
  f.tw.w().time().SetTimeScale(0);
  // Twice the delay passes in real time, but game time stands still, so the call stays pending.
  f.tw.Seconds(1);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(f.host->IsInvoking("Later"));
  f.tw.w().time().SetTimeScale(1);
  // Only the game time since the scale went back to 1 counts, and 0.55 s of it covers the whole
  // delay of 0.5 s.
  f.tw.Seconds(0.55);
  EXPECT_EQ(fired, 2);
  EXPECT_FALSE(f.host->IsInvoking("Later"));
}

TEST(DelayedCalls, ARepeatingCallFiresOnEveryPeriodUntilCancelled) {
  Fixture f;
  f.host->InvokeRepeating(
      "Tick", [h = f.host] { ++h->calls; }, 0.05f, 0.1f);
  f.tw.Frames(61);  // calls due at 0.05, 0.15, ... 0.95
  // Ten calls fit, from 0.05 to 0.95; the next would be due at 1.05, after the last of the 61
  // frames.
  EXPECT_EQ(f.host->calls, 10);
  f.host->CancelInvoke("Tick");
  f.tw.Seconds(1);
  EXPECT_EQ(f.host->calls, 10);
}

// Arms a delayed call of no delay from its Update, once.
class Armer : public eng::Component {
  HB_COMPONENT(Armer)

 public:
  std::uint64_t armedIn = 0, firedIn = 0;
  void Update() override {
    // The frame number doubles as the flag, with 0 for not armed yet. Without this return each
    // Update would arm another call and overwrite the number.
    if (armedIn) return;
    armedIn = time().frameCount();
    Invoke(
        "Now", [this] { firedIn = time().frameCount(); }, 0);
  }
};

TEST(DelayedCalls, ACallArmedDuringAFrameIsFirstDueOnTheNextOne) {
  TestWorld tw;
  auto* a = tw.w().CreateObject("A")->AddComponent<Armer>();
  tw.Frames(3);
  ASSERT_NE(a->armedIn, 0u);
  // A call that ran later in its own arming frame would give equal numbers here.
  EXPECT_EQ(a->firedIn, a->armedIn + 1);
}

// --- Frame-exact edges --------------------------------------------------------

// Notes the frame in which a wait was armed and the one in which it resumed.
class FrameNotes : public eng::Component {
  HB_COMPONENT(FrameNotes)

 public:
  // Where the wait is armed. BetweenFrames is the one place the component does not handle itself:
  // the test calls Arm from outside.
  enum class From { BetweenFrames, Update, LateUpdate, ASequencesResume };
  From from = From::Update;
  bool zeroWait = false;  // Wait(0) instead of NextFrame()
  std::uint64_t armedIn = 0, resumedIn = 0;

  // StartSeq runs the new sequence straight to its first wait, so Note is armed within this call,
  // while AfterAResume first waits a frame and arms Note from its resume.
  void Arm() {
    if (from == From::ASequencesResume)
      StartSeq(AfterAResume());
    else
      StartSeq(Note());
  }
  void Update() override {
    if (from == From::Update || from == From::ASequencesResume) ArmOnce();
  }
  void LateUpdate() override {
    if (from == From::LateUpdate) ArmOnce();
  }

 private:
  bool armed_ = false;
  void ArmOnce() {
    // Sets the flag and reads its former value in one go, so the second and later calls return
    // here. Otherwise each frame would start a new sequence and overwrite the noted frames.
    if (std::exchange(armed_, true)) return;
    Arm();
  }
  eng::Seq Note() {
    // No wait comes before this line, so it notes the very frame in which the wait below is armed.
    armedIn = time().frameCount();
    co_await (zeroWait ? eng::Wait(0) : eng::NextFrame());
    resumedIn = time().frameCount();
  }
  eng::Seq AfterAResume() {
    // Moves the rest into the scheduler's pass. The wait armed there must not be picked up again
    // by the same pass, or both noted frames would be equal.
    co_await eng::NextFrame();
    co_await Note();  // armed inside the scheduler's own pass
  }
};

struct NextFrameCase {
  const char* name;
  FrameNotes::From from;
  bool zeroWait;
};

void PrintTo(const NextFrameCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "from", c.from, "zeroWait", c.zeroWait);
}

class NextFrameEdge : public ::testing::TestWithParam<NextFrameCase> {};

TEST_P(NextFrameEdge, AWaitForTheNextFrameResumesOnTheFrameAfterTheOneThatArmedIt) {
  TestWorld tw;
  auto* notes = tw.w().CreateObject("N")->AddComponent<FrameNotes>();
  notes->from = GetParam().from;
  notes->zeroWait = GetParam().zeroWait;
  tw.Frames(2);
  if (GetParam().from == FrameNotes::From::BetweenFrames) notes->Arm();
  // Leaves room for the longest case, which takes three frames from its first Update: one to arm,
  // one to resume and arm Note, one to resume Note.
  tw.Frames(3);
  ASSERT_NE(notes->resumedIn, 0u) << "never resumed";
  EXPECT_EQ(notes->resumedIn, notes->armedIn + 1);
}

INSTANTIATE_TEST_SUITE_P(Table, NextFrameEdge,
                         ::testing::Values(NextFrameCase{"between_frames", FrameNotes::From::BetweenFrames, false},
                                           NextFrameCase{"in_update", FrameNotes::From::Update, false},
                                           NextFrameCase{"in_late_update", FrameNotes::From::LateUpdate, false},
                                           NextFrameCase{"in_a_sequences_resume", FrameNotes::From::ASequencesResume,
                                                         false},
                                           NextFrameCase{"zero_wait_in_update", FrameNotes::From::Update, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DelayedCalls, CancellingByNameLeavesTheOwnersOtherCallsAndOtherOwnersAlone) {
  Fixture f;
  auto* other = f.tw.w().CreateObject("Other")->AddComponent<Host>();
  int mine = 0, myOther = 0, theirs = 0;
  f.host->Invoke(
      "Hide", [&] { ++mine; }, 0.1f);
  f.host->Invoke(
      "Show", [&] { ++myOther; }, 0.1f);
  other->Invoke(
      "Hide", [&] { ++theirs; }, 0.1f);
  // Two calls are named "Hide", but a name counts only within its owner, so just the host's own is
  // cancelled.
  f.host->CancelInvoke("Hide");
  EXPECT_FALSE(f.host->IsInvoking("Hide"));
  EXPECT_TRUE(f.host->IsInvoking("Show"));
  f.tw.Seconds(0.5);
  EXPECT_EQ(mine, 0);
  EXPECT_EQ(myOther, 1);
  EXPECT_EQ(theirs, 1);
}

TEST(DelayedCalls, ACancelledCallLeavesNothingBehindForTheNextOneArmed) {
  Fixture f;
  // The cancelled call would add 0 and the new one adds its frame. So a 0 means that the cancelled
  // call still ran, and 15 that the new one took over its due time of 0.25 s.
  std::vector<std::uint64_t> fired;
  f.host->Invoke(
      "Early", [&] { fired.push_back(0); }, 0.25f);
  f.host->CancelInvoke("Early");
  // Armed next, in the place the cancelled call left.
  f.host->Invoke(
      "Late", [&] { fired.push_back(f.tw.w().time().frameCount()); }, 1.0f);
  f.tw.Seconds(2);
  EXPECT_EQ(fired, (std::vector<std::uint64_t>{60})) << "once, at 1 s, never at the cancelled call's 0.25 s";
}

TEST(Sequences, StoppingOneByIdSparesTheOthersAfterSomeHaveEnded) {
  Fixture f;
  std::vector<eng::SeqId> ids;
  // The first two wait 0.05 s and the rest 0.1 s, so the count at the end also tells which kind is
  // still running.
  for (int i = 0; i < 5; ++i) ids.push_back(f.host->StartSeq(f.host->Counter(i < 2 ? 0.05 : 0.1, false)));
  f.host->StopSeq(ids[0]);
  f.host->StopSeq(ids[1]);
  f.tw.Frames(2);  // the two stopped ones are cleared away
  // Stopped only after the earlier ones were cleared, so its id has to lead to the right sequence
  // although the set has changed.
  f.host->StopSeq(ids[3]);
  EXPECT_FALSE(f.tw.w().scheduler().IsRunning(ids[3]));
  for (int i : {2, 4}) EXPECT_TRUE(f.tw.w().scheduler().IsRunning(ids[static_cast<std::size_t>(i)])) << i;
  EXPECT_EQ(f.tw.w().scheduler().SeqCount(), 2u);
  // All five share this counter, so it starts afresh for the two that remain. Their waits are due
  // on frames 6, 12, up to 60, and the next second covers all ten.
  f.host->steps = 0;
  f.tw.Seconds(1);
  EXPECT_EQ(f.host->steps, 20) << "two sequences of ten steps a second";
}

struct DueFrameCase {
  const char* name;
  float delay;
  float period;                       // 0: once
  std::vector<std::uint64_t> frames;  // at 60 frames a second, armed before frame 1
};

void PrintTo(const DueFrameCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "delay", c.delay, "period", c.period, "frames", c.frames);
}

class DueFrame : public ::testing::TestWithParam<DueFrameCase> {};

// Frame times add up a hair short of the second they name (six frames of
// 1/60 s make 0.09999999999999999), and a float delay rounds a hair long
// (0.1f is 0.10000000149): a call due on a frame still fires on it.
TEST_P(DueFrame, ACallDueOnAnExactFrameFiresOnThatFrame) {
  Fixture f;
  std::vector<std::uint64_t> fired;
  auto note = [&] { fired.push_back(f.tw.w().time().frameCount()); };
  if (GetParam().period > 0)
    f.host->InvokeRepeating("Tick", note, GetParam().delay, GetParam().period);
  else
    f.host->Invoke("Tick", note, GetParam().delay);
  // Two frames more than the last expected one, so a call that comes a frame late, or a single
  // call that fires twice, shows up in the list.
  f.tw.Frames(static_cast<int>(GetParam().frames.back()) + 2);
  // A repeating call may rightly fire again in the extra frames: every_frame_and_a_half is next
  // due at 0.225 s, which is frame 14. Those are cut off; taking the smaller size keeps resize
  // from padding a short list with zeros.
  if (GetParam().period > 0) fired.resize(std::min(fired.size(), GetParam().frames.size()));
  EXPECT_EQ(fired, GetParam().frames);
}

// The expected frame is the due time times 60, rounded up: 0.125 s is 7.5 frames and so frame 8,
// 0.15 s is frame 9. Counting each period from the frame that fired would give 10 after 8 instead.
INSTANTIATE_TEST_SUITE_P(Table, DueFrame,
                         ::testing::Values(DueFrameCase{"a_tenth", 0.1f, 0, {6}},
                                           DueFrameCase{"a_quarter", 0.25f, 0, {15}},
                                           DueFrameCase{"three_tenths", 0.3f, 0, {18}},
                                           DueFrameCase{"a_half", 0.5f, 0, {30}},
                                           DueFrameCase{"two_seconds", 2.0f, 0, {120}},
                                           DueFrameCase{"every_quarter", 0.25f, 0.25f, {15, 30, 45, 60}},
                                           DueFrameCase{"every_tenth", 0.1f, 0.1f, {6, 12, 18, 24, 30}},
                                           // A period of a frame and a half keeps its phase: due at
                                           // 0.1, 0.125, 0.15, ..., each on the first frame reaching it.
                                           DueFrameCase{"every_frame_and_a_half", 0.1f, 0.025f, {6, 8, 9, 11, 12}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Waits 0.1 s, then 0.25 s, then 0.3 s, noting the frame of each resume.
class ExactWaits : public eng::Component {
  HB_COMPONENT(ExactWaits)

 public:
  std::vector<std::uint64_t> resumedIn;
  eng::Seq Run() {
    for (float d : {0.1f, 0.25f, 0.3f}) {
      // Each wait counts from the resume before it, not from the start of the sequence.
      co_await eng::Wait(d);
      resumedIn.push_back(time().frameCount());
    }
  }
};

TEST(Sequences, AWaitDueOnAnExactFrameResumesOnThatFrame) {
  TestWorld tw;
  auto* w = tw.w().CreateObject("W")->AddComponent<ExactWaits>();
  w->StartSeq(w->Run());
  tw.Frames(60);
  // 0.1 s is 6 frames, 0.25 s is 15 and 0.3 s is 18, so the sums are 6, 21 and 39. A wait that
  // slipped by one frame would shift all later ones.
  EXPECT_EQ(w->resumedIn, (std::vector<std::uint64_t>{6, 21, 39}));
}

class Stepper : public eng::Component {
  HB_COMPONENT(Stepper)

 public:
  int steps = 0;
  float seenDt = 0;
  void FixedUpdate() override {
    ++steps;
    // Read inside the step, where deltaTime should give the step's length rather than the frame's.
    seenDt = time().deltaTime();
  }
};

TEST(Time, FixedStepsFollowScaledTimeAndDeltaTimeIsTheStepInside) {
  TestWorld tw;
  auto* s = tw.w().CreateObject("S")->AddComponent<Stepper>();
  tw.Seconds(1);
  // One second holds 50 steps of 0.02 s, though 60 frames ran: a step is longer than a frame, so
  // some frames run none.
  EXPECT_EQ(s->steps, 50);
  EXPECT_FLOAT_EQ(s->seenDt, 0.02f);
  tw.w().time().SetTimeScale(0);
  tw.Seconds(1);
  // At scale zero no game time builds up, so the count stays where it was.
  EXPECT_EQ(s->steps, 50);
}

struct HitchCase {
  const char* name;
  double frame;  // a single long frame, in seconds
  int steps;     // fixed steps of 0.02 s it runs
};

void PrintTo(const HitchCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "frame", c.frame, "steps", c.steps);
}

class Hitch : public ::testing::TestWithParam<HitchCase> {};

// A slow frame catches up on the fixed steps it covered, so physics keeps
// to the clock, up to a cap of eight; a longer stall drops the rest rather
// than snowballing into ever longer frames.
TEST_P(Hitch, ALongFrameRunsTheFixedStepsItCoveredUpToTheCap) {
  TestWorld tw;
  auto* s = tw.w().CreateObject("S")->AddComponent<Stepper>();
  tw.Frames(1, GetParam().frame);
  EXPECT_EQ(s->steps, GetParam().steps);
  // Exactly one step long. After the half-second frame, which covers 25 steps and runs 8, the
  // other 17 must be gone, or this frame would run more than one.
  tw.Frames(1, 0.02);
  EXPECT_EQ(s->steps, GetParam().steps + 1) << "the next frame owes nothing from the hitch";
}

// The first two cases stay under the cap, the third meets it exactly with 0.16 / 0.02 = 8, and the
// last goes well past it.
INSTANTIATE_TEST_SUITE_P(Table, Hitch,
                         ::testing::Values(HitchCase{"two_steps", 0.04, 2}, HitchCase{"a_tenth", 0.1, 5},
                                           HitchCase{"at_the_cap", 0.16, 8}, HitchCase{"half_a_second", 0.5, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
