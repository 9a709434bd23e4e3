/*
 * Checks sounds and vibration through the events a test world records: clip for effects, track and
 * volume for background loops, haptic for pulses. A SoundManager turns its two tables into child
 * sources at its first frame, so tables and stored switches have to be ready before that frame
 * runs. Later calls find entries by name and consult the switches in the store. GameConstants
 * holds one store for the whole process, so every test unbinds it before its world goes away.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/GameConstants.h"
#include "core/LoopFunctionCaller.h"
#include "core/SoundManager.h"
#include "core/Vibration.h"
#include "platform/engine/GameObject.h"
#include "tests/support/TestWorld.h"

namespace {

struct SoundFixture {
  TestWorld tw;
  SoundManager* sm = nullptr;

  // The switches are inverted: 1 means off. Custom tracks replace the default ones before the
  // first frame, since sources are made from whatever the table holds then.
  explicit SoundFixture(int effectsOff = 0, int musicOff = 0, std::vector<Sound> tracks = {}) {
    GameConstants::Bind(&tw.prefs);
    tw.prefs.SetInt("SoundEffect", effectsOff);
    tw.prefs.SetInt("SoundEffectBG", musicOff);
    sm = MakeManager();
    if (!tracks.empty()) sm->BGsounds = std::move(tracks);
    tw.Frames(1);
  }
  // The body runs before the members are destroyed, so GameConstants lets go of the store while tw
  // still owns it.
  ~SoundFixture() { GameConstants::Bind(nullptr); }

  SoundManager* MakeManager() {
    eng::GameObject* o = tw.w().CreateObject("SoundManager");
    auto* m = o->AddComponent<SoundManager>();
    // The doubled "win" and the blank at the end of "happyhorsevoice " are deliberate: the name
    // tests depend on both.
    m->sounds = {Sound{"win", "win", {}, 0.7f, 1}, Sound{"happyhorsevoice ", "neigh", {}, 0.7f, 1},
                 Sound{"win", "win-alt", {}, 0.7f, 1}};
    m->BGsounds = {Sound{"gameplay", "gameplay", {}, 0.5f, 1}, Sound{"gameplay", "gameplay-b", {}, 0.5f, 1}};
    return m;
  }
  // Returns clip names in the order played, not table names: playing "happyhorsevoice " gives
  // "neigh".
  std::vector<std::string> Played(const char* type) {
    std::vector<std::string> out;
    for (auto& e : tw.events.OfType(type)) out.push_back(e.GetString("name"));
    return out;
  }
};

TEST(SoundManager, EachClipGetsANamedChildSourceAtTheFirstFrame) {
  SoundFixture f;
  // The number is the entry's index in its own table, which keeps the two "win" sources apart and
  // lets both tables have a Sound_1.
  EXPECT_NE(f.sm->transform().Find("Sound_0_win"), nullptr);
  EXPECT_NE(f.sm->transform().Find("Sound_1_happyhorsevoice "), nullptr);
  EXPECT_NE(f.sm->transform().Find("Sound_1_gameplay"), nullptr);
}

TEST(CrowCall, CawsAfterItsStartThenEveryLoopUntilItIsDestroyed) {
  TestWorld tw;
  GameConstants::Bind(&tw.prefs);
  tw.w().CreateObject("SoundManager")->AddComponent<SoundManager>()->sounds = {Sound{"caw", "caw", {}, 0.5f, 1}};
  eng::GameObject* crows = tw.w().CreateObject("Crows");
  auto* call = crows->AddComponent<LoopFunctionCaller>();
  call->StartTime = 1;
  call->LoopSpeed = 3;
  // Seconds played on, and the caws heard by then.
  const std::pair<double, std::size_t> heard[] = {{0.9, 0}, {0.2, 1}, {2.7, 1}, {0.4, 2}, {3.0, 3}};
  for (auto [seconds, caws] : heard) {
    tw.Seconds(seconds);
    EXPECT_EQ(tw.events.OfType("clip").size(), caws) << "after another " << seconds << " s";
  }
  tw.w().Destroy(crows);
  // Long enough for the caws that would have come at 10, 13 and 16.
  tw.Seconds(10);
  EXPECT_EQ(tw.events.OfType("clip").size(), 3u);
  GameConstants::Bind(nullptr);
}

TEST(SoundManager, NamesMatchExactlyAndTheFirstDuplicateWins) {
  SoundFixture f;
  f.sm->PlaySound("win");
  f.sm->PlaySound("happyhorsevoice");  // no trailing blank: no match
  f.sm->PlaySound("happyhorsevoice ");
  EXPECT_EQ(f.Played("clip"), (std::vector<std::string>{"win", "neigh"}));
}

TEST(SoundManager, MutedEffectsPlayNothingButTracksStillRunSilently) {
  SoundFixture f(1, 1);
  f.sm->PlaySound("win");
  f.sm->PLayBGSound("gameplay");
  EXPECT_TRUE(f.Played("clip").empty());
  EXPECT_EQ(f.Played("track"), (std::vector<std::string>{"gameplay"}));
  auto vols = f.tw.events.OfType("volume");
  // Stops the test here if no volume was recorded, as back() on an empty vector is undefined.
  ASSERT_FALSE(vols.empty());
  EXPECT_EQ(vols.back().GetNumber("volume"), 0);
  // Music back on: the running track comes up to its volume without a restart.
  f.tw.prefs.SetInt("SoundEffectBG", 0);
  // Changing the stored switch does not touch a running track by itself; this call applies it.
  f.sm->OnBGSound();
  EXPECT_EQ(f.Played("track").size(), 1u);
  EXPECT_NEAR(f.tw.events.OfType("volume").back().GetNumber("volume"), 0.5, 1e-6);
}

TEST(SoundManager, StopStopsEveryTrackOfThatName) {
  SoundFixture f;
  // PLayBGSound starts only the first entry of a name, so the second is started by hand, looped so
  // that it cannot end by itself before the stop.
  f.sm->BGsounds[1].source->loop = true;
  f.sm->BGsounds[1].source->Play();
  f.sm->PLayBGSound("gameplay");
  f.sm->StopBGSound("gameplay");
  EXPECT_FALSE(f.sm->BGsounds[0].source->isPlaying());
  EXPECT_FALSE(f.sm->BGsounds[1].source->isPlaying());
}

TEST(SoundManager, ASecondManagerRemovesItselfAndTheFirstKeepsItsTable) {
  SoundFixture f;
  SoundManager* second = f.MakeManager();
  // Makes the tables differ: had the second manager's table replaced the first's, the count below
  // would be 0 instead of 3.
  second->sounds.clear();
  // The second manager is gone after this frame, so its pointer must not be used again.
  f.tw.Frames(1);
  EXPECT_EQ(f.tw.w().Get<SoundManager>(), f.sm);
  EXPECT_EQ(f.tw.w().FindAllOfType<SoundManager>().size(), 1u);
  EXPECT_EQ(f.sm->sounds.size(), 3u);
}

// Starts a loop the moment its scene wakes it, while the scene is built.
class LoopOnWake : public eng::Component {
  HB_COMPONENT(LoopOnWake)

 public:
  void Awake() override { world().Get<SoundManager>()->PLayBGSound("wheel"); }
};

TEST(SoundManager, ALevelsLoopsEndWithTheSceneThatStartedThemAndMusicPlaysOn) {
  SoundFixture f(0, 0,
                 {Sound{"menumusic", "menumusic", {}, 0.5f, 1, true}, Sound{"water", "water", {}, 0.5f, 1},
                  Sound{"wheel", "wheel", {}, 0.5f, 1}});
  // Builds nothing, so any loop heard after loading scene 1 is left over from before.
  f.tw.w().RegisterScene(1, [](eng::World&) {});
  f.tw.w().RegisterScene(2, [](eng::World& w) { w.CreateObject("Well")->AddComponent<LoopOnWake>(); });
  f.tw.w().LoadSceneNow(1);
  f.tw.Frames(1);
  // Indexes follow the list above: 0 is menumusic, 1 water, 2 wheel. Only menumusic sets the last
  // field, and only it plays on through both loads.
  auto playing = [&f](std::size_t i) { return f.sm->BGsounds[i].source->isPlaying(); };
  for (const char* track : {"menumusic", "water", "wheel"}) f.sm->PLayBGSound(track);

  // Retry: the same scene again. Nobody stopped the pond or the wheel.
  f.tw.w().LoadSceneNow(1);
  EXPECT_TRUE(playing(0));
  EXPECT_FALSE(playing(1));
  EXPECT_FALSE(playing(2));

  // Leaving for another scene, which starts a loop of its own as it is built.
  f.sm->PLayBGSound("water");
  f.tw.w().LoadSceneNow(2);
  EXPECT_TRUE(playing(0));
  EXPECT_FALSE(playing(1));
  // Old loops must be stopped before the new scene is built. Stopping them afterwards would also
  // silence the wheel that LoopOnWake has just started.
  EXPECT_TRUE(playing(2));
  // One more frame shows that no late clean-up stops the new loop.
  f.tw.Frames(1);
  EXPECT_TRUE(playing(2));
}

TEST(Vibration, PulsesAreSkippedWhileTheSwitchIsSet) {
  TestWorld tw;
  GameConstants::Bind(&tw.prefs);
  auto* v = tw.w().CreateObject("V")->AddComponent<Vibration>();
  // A pulse with the switch unset proves that pulses are recorded at all; the light one after it
  // must add nothing.
  v->HeavyVibration();
  tw.prefs.SetInt("Vib", 1);
  v->LightVibration();
  auto pulses = tw.events.OfType("haptic");
  ASSERT_EQ(pulses.size(), 1u);
  EXPECT_EQ(pulses[0].GetString("level"), "heavy");
  GameConstants::Bind(nullptr);
}

}  // namespace
