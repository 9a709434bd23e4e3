// Every level framed for the player: at the moments that matter (the gauge
// swinging, a ball at the top of its arc, the ring landing, a race on each
// of its cameras), what the level is about is on the screen, clear of the
// hints and panels, and not hidden behind the player's own unicorn. Each
// level is played as a player would, and every frame is looked at through
// the main camera, in screen pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/ChasePath.h"
#include "activities/CompleteTracks.h"
#include "activities/GoodPress.h"
#include "platform/kits/VirtualCamera.h"
#include "platform/physics/RigidBody.h"
#include "tests/activities/ThrowsWorld.h"
#include "tests/support/CasePrint.h"
#include "tests/support/Framing.h"
#include "tests/support/PathBot.h"

// Named, so that its helpers never meet another test's in a one-unit
// build of the program.
namespace framed_levels {

using eng::GameObject;

struct Play {
  ThrowsWorld& t;
  GameObject* Act() const {
    Level* level = t.gm ? t.gm->CurrentLevel() : nullptr;
    return level ? level->ActObject.get() : nullptr;
  }
};

// --- Finding what is looked at ---

using Finder = std::function<GameObject*(Play&)>;

// The first shown object named `name` at or below `root`.
GameObject* Named(GameObject* root, const std::string& name) {
  if (!root || !root->activeInHierarchy()) return nullptr;
  if (root->name == name) return root;
  for (eng::Transform* child : root->transform().children())
    if (GameObject* found = Named(&child->gameObject(), name)) return found;
  return nullptr;
}

// Below the level's activity object (which is named after its activity).
Finder InAct(std::string name) {
  return [name](Play& p) -> GameObject* {
    GameObject* act = p.Act();
    if (!act || !act->activeInHierarchy()) return nullptr;
    for (eng::Transform* child : act->transform().children())
      if (GameObject* found = Named(&child->gameObject(), name)) return found;
    return nullptr;
  };
}

// Anywhere in the scene (a thrown ball leaves its activity, a guide rides
// on the camera): a name, then a path of children below it.
Finder Anywhere(std::string path) {
  return [path](Play& p) -> GameObject* {
    const std::size_t slash = path.find('/');
    GameObject* root = p.t.Find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    eng::Transform* below = root->transform().Find(path.substr(slash + 1));
    return below && below->gameObject().activeInHierarchy() ? &below->gameObject() : nullptr;
  };
}

GameObject* FreeUnicorn(Play& p) { return p.t.gm ? p.t.gm->Player() : nullptr; }

// The next target a track shows (one not reached yet).
GameObject* NextTarget(Play& p) {
  auto* track = p.t.Part<CompleteTracks>();
  if (!track) return nullptr;
  for (const auto& target : track->targets) {
    const auto* zone = target ? target->GetComponent<eng::Collider>() : nullptr;
    if (zone && zone->isActiveAndEnabled()) return target.get();
  }
  return nullptr;
}

// What a player looks at of the next target: a balloon's skin (its string
// and peg stand on the ground before the unicorn, as a balloon's do), the
// whole of any other.
GameObject* NextTargetShown(Play& p) {
  GameObject* target = NextTarget(p);
  GameObject* skin = Named(target, "Skin");
  return skin ? skin : target;
}

// One thing the player must see at a moment.
struct Subject {
  const char* what;
  Finder find;
  bool marker = false;               // a piece of the interface, not of the scene
  Finder occluder = nullptr;         // a body that may stand in front of it
  std::vector<std::string> clear{};  // interface pieces meant to lie over it
};

Subject Own(const char* what, const char* name) { return {what, InAct(name)}; }
// Something ahead of the free-roaming unicorn, which must not hide it.
Subject AheadOfTheUnicorn(const char* what, Finder f) { return {what, std::move(f), false, FreeUnicorn}; }
Subject Marker(const char* what, Finder f) { return {what, std::move(f), true}; }
const Subject kUnicorn{"the unicorn", FreeUnicorn};

// --- Moments ---

// A moment of play and the subjects looked at when it comes. It counts
// once it has held for `settle` seconds (a camera easing in).
struct Moment {
  const char* what;
  std::function<bool(Play&)> holds;
  std::vector<Subject> subjects;
  float settle = 0.5f;
};

bool GaugeUp(Play& p) { return p.t.GaugeButtonShown(); }

std::function<bool(Play&)> Shown(Finder f) {
  return [f](Play& p) { return f(p) != nullptr; };
}

// The gauge swings while the race shows the given camera.
std::function<bool(Play&)> GaugeOnShot(std::string camera) {
  return [camera](Play& p) {
    const eng::VirtualCamera* live = eng::VirtualCamera::Live(p.t.w());
    return live && live->gameObject().name == camera && GaugeUp(p);
  };
}

// The frame a thrown body starts to come down from the top of its arc.
std::function<bool(Play&)> AtApex(Finder body) {
  struct Track {
    float lastY = 0;
    bool rising = false;
  };
  auto track = std::make_shared<Track>();
  return [body, track](Play& p) {
    GameObject* o = body(p);
    auto* rb = o ? o->GetComponent<eng::RigidBody>() : nullptr;
    if (!rb || rb->kinematic) {
      track->rising = false;
      return false;
    }
    // Physics steps at its own rate: a frame without a step moves nothing.
    const float y = o->transform().position().y;
    if (y == track->lastY) return false;
    const bool top = track->rising && y < track->lastY;
    track->rising = y > track->lastY;
    track->lastY = y;
    return top;
  };
}

Moment ThrownAtApex(const char* what, const char* body) {
  return {what, AtApex(Anywhere(body)), {Subject{what, Anywhere(body)}}, 0};
}

// The rider on each of the race's shots, never behind the finish banner.
std::vector<Moment> RaceCameras(const char* rider) {
  const Subject seen{"the rider", InAct(rider), false, InAct("FinishBanner")};
  return {{"the gauge swings behind the rider", GaugeOnShot("VMCam"), {seen}},
          {"the gauge swings beside the rider", GaugeOnShot("SideCam"), {seen}},
          {"the gauge swings at the finish", GaugeOnShot("FinishCam"), {seen}}};
}

// The free-roaming unicorn within `metres` of the next target a track
// shows.
std::function<bool(Play&)> NextTargetWithin(float metres) {
  return [metres](Play& p) {
    GameObject* target = NextTarget(p);
    GameObject* unicorn = FreeUnicorn(p);
    return target && unicorn && eng::Distance(target->transform().position(), unicorn->transform().position()) < metres;
  };
}

// --- The families ---

// The moments of each activity family and what must be seen at each.
std::vector<Moment> MomentsOf(const std::string& activity) {
  if (activity == "Act5") return {{"the gauge swings", GaugeUp, {kUnicorn, Own("the trampoline", "Trampoline")}}};
  if (activity == "kicktree") return {{"the gauge swings", GaugeUp, {kUnicorn, Own("the tree", "Tree")}}};
  if (activity == "Act3") return {{"the gauge swings", GaugeUp, {kUnicorn, Own("the lake", "Lake")}}};
  if (activity == "Battle") return {{"the gauge swings", GaugeUp, {kUnicorn, Own("the rival", "Rival")}}};
  if (activity == "CatchCatch")
    return {{"the gauge swings", GaugeUp, {Own("the unicorn", "CatchPlayer"), Own("the friend", "CatchFriend")}},
            ThrownAtApex("the ball at the top of its arc", "CatchBall")};
  if (activity == "DonkeyWell")
    return {{"the gauge swings",
             GaugeUp,
             {Own("the unicorn", "WellRider"), Own("the wheel", "Wheel"), Own("the trough", "TroughBack")}}};
  if (activity == "SwipeShoot")
    return {{"the ball waits for the swipe",
             [](Play& p) {
               auto* swipe = p.t.Part<SwipeScreen>();
               return swipe && swipe->isActiveAndEnabled() && swipe->Ready();
             },
             {kUnicorn, Subject{"the ball", Anywhere("ShootBall")}, Own("a target", "Target")},
             0.2f},
            ThrownAtApex("the ball at the top of its arc", "ShootBall")};
  if (activity == "SheepRescue")
    return {{"the ring is ready to throw",
             Shown(InAct("ThrowButton")),
             {kUnicorn, AheadOfTheUnicorn("the pond", InAct("Pond")), AheadOfTheUnicorn("the sheep", InAct("Rescue"))},
             0},
            ThrownAtApex("the ring at the top of its arc", "LifeRing(Clone)"),
            {"the ring lands",
             Shown(InAct("SheepTube")),
             {AheadOfTheUnicorn("the sheep in the ring", InAct("SheepTube"))},
             0}};
  if (activity == "SleepyDonkey")
    return {{"the pinch spot shows",
             Shown(Anywhere("headpinchspot")),
             {Subject{"the donkey", InAct("SleepyDonkey"), false, nullptr, {"headpinchspot"}},
              Subject{"the letters over its head", InAct("Zzz")}},
             0}};
  if (activity == "FarmThrow") return {ThrownAtApex("the sack at the top of its arc", "FertiliserSack")};
  if (activity == "FruitTrack" || activity == "BalloonTrack")
    return {{"the track ahead",
             [](Play&) { return true; },
             {kUnicorn, AheadOfTheUnicorn("the next target", NextTargetShown)},
             1},
            {"the next target close ahead",
             NextTargetWithin(3),
             {AheadOfTheUnicorn("the next target", NextTargetShown)},
             0}};
  if (activity == "AutoRace") return RaceCameras("PlayerRunner");
  if (activity == "AutoTrackTarget") return RaceCameras("TrackRider");
  if (activity == "ChasePath") {
    const std::vector<Subject> run{Own("the rider", "Rider"),
                                   Subject{"the flag", InAct("Flag"), false, nullptr, {"GuideMarker"}},
                                   Marker("the arrow to the flag", InAct("GuideMarker"))};
    return {{"the run starts", Shown(InAct("RunHint")), run, 2},
            {"half way",
             [](Play& p) {
               auto* r = p.t.Part<ChasePath>();
               return r && r->i == 2;
             },
             run}};
  }
  if (activity == "Racing")
    return {{"the ride to the start",
             Shown(Anywhere("StartGuide/Guide/GuideMarker")),
             {kUnicorn, Marker("the arrow to the start", Anywhere("StartGuide/Guide/GuideMarker"))},
             0.3f},
            {"the race is on",
             Shown(Anywhere("FinishGuide/Guide/GuideMarker")),
             {kUnicorn, Marker("the arrow to the finish", Anywhere("FinishGuide/Guide/GuideMarker"))}}};
  if (activity == "SurfBoard")
    return {{"the ride", Shown(Anywhere("SurfJump")), {kUnicorn, Own("the board", "Board")}, 1}};
  if (activity == "OnReachComplete")
    return {{"the ride to the flag",
             Shown(Anywhere("GuideMarker")),
             {kUnicorn, Marker("the arrow to the flag", Anywhere("GuideMarker"))}}};
  return {};
}

struct FramingCase {
  int episode, index;
  const char* activity() const { return PlanSlot(episode, index).activity; }
};

void PrintTo(const FramingCase& c, std::ostream* os) {
  caseprint::Fields(os, "activity", c.activity(), "episode", c.episode, "index", c.index);
}

std::vector<FramingCase> EveryLevel() {
  std::vector<FramingCase> out;
  for (const LevelSlot& s : kLevelPlan) out.push_back({s.episode, s.index});
  return out;
}

bool OneOf(const std::string& activity, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return activity == n; });
}

// Plays a frame as a player would, who watches the gauge a moment before
// pressing it near upright.
struct Player {
  ThrowsWorld& t;
  PathBot& bot;
  std::string activity;
  int gaugeUp = 0;
  static constexpr int kPatience = 40;  // frames

  void Frame() {
    if (t.GaugeButtonShown()) {
      if (++gaugeUp >= kPatience && NeedleNearUpright(&t.Gauge(), 20)) t.GaugeButton().Click();
      t.Frames(1);
      return;
    }
    gaugeUp = 0;
    if (OneOf(activity, {"ChasePath", "AutoRace", "AutoTrackTarget", "Racing", "SurfBoard", "OnReachComplete"}))
      bot.Step();
    else if (OneOf(activity, {"Act5", "kicktree", "Act3", "Battle"}))
      t.WalkAhead(1.0f / 60);
    else
      t.PlayStep();
  }
};

framing::Sight LookAt(ThrowsWorld& t, Play& play, const Subject& s) {
  GameObject* o = s.find(play);
  if (!o) return {};
  framing::LookOptions opt;
  if (s.occluder) opt.occluders.push_back(s.occluder(play));
  for (const std::string& name : s.clear) opt.clear.push_back(t.Find(name));
  return s.marker ? framing::LookAtMarker(t.w(), *o, opt) : framing::Look(t.w(), *o, opt);
}

class Framed : public ::testing::TestWithParam<FramingCase> {};

TEST_P(Framed, WhatTheLevelIsAboutIsInViewAndClearOfThePanels) {
  const FramingCase& c = GetParam();
  const std::vector<Moment> moments = MomentsOf(c.activity());
  ASSERT_FALSE(moments.empty()) << "no moments for " << c.activity();
  ThrowsWorld t;
  t.prefs.SetInt("EPISODELOCKS", 1);
  t.prefs.SetInt("EPISODELOCKS2", 1);
  t.prefs.SetInt(GameConstants::ActLocksKey(c.episode), c.index);
  t.prefs.SetInt("Unicon_Health", 3);
  // Started as a player starts it: the statement typed, play pressed.
  t.activity = c.activity();
  t.gm = &t.Open(c.episode, c.index, 5);
  ActivityWorld::GiveBody(*t.gm->Player());
  t.TypeStatement();
  t.Click("ObjectivePanel(Clone)", "PlayButton");
  Play play{t};

  std::vector<float> heldFor(moments.size(), 0);
  std::vector<bool> seen(moments.size(), false);
  t.afterFrame = [&] {
    for (std::size_t m = 0; m < moments.size(); ++m) {
      if (seen[m]) continue;
      heldFor[m] = moments[m].holds(play) ? heldFor[m] + 1.0f / 60 : 0;
      if (heldFor[m] <= 0 || heldFor[m] + 1e-4f < moments[m].settle) continue;
      seen[m] = true;
      for (const Subject& s : moments[m].subjects) {
        const framing::Sight sight = LookAt(t, play, s);
        EXPECT_GE(sight.shown, framing::kShown) << moments[m].what << ": " << s.what << ": " << sight.Describe();
      }
    }
  };
  PathBot bot{t};
  Player player{t, bot, c.activity()};
  for (int f = 0; f < 150 * 60 && !t.Won() && std::find(seen.begin(), seen.end(), false) != seen.end(); ++f)
    player.Frame();
  t.afterFrame = nullptr;
  for (std::size_t m = 0; m < moments.size(); ++m) EXPECT_TRUE(seen[m]) << "never came: " << moments[m].what;
}

INSTANTIATE_TEST_SUITE_P(Plan, Framed, ::testing::ValuesIn(EveryLevel()),
                         [](const ::testing::TestParamInfo<FramingCase>& info) {
                           return std::string(info.param.activity()) + "_E" + std::to_string(info.param.episode) + "_" +
                                  std::to_string(info.param.index);
                         });

}  // namespace framed_levels
