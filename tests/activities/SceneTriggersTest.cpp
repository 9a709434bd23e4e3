/*
 * Moves a tagged body into and out of a trigger volume and checks the sounds, animations and fall
 * that follow. A test builds a site with the body parked outside, adds the component under test to
 * the volume and fills in its fields, and only then calls Enter. Contacts therefore come from
 * running frames, not from direct calls to the callbacks. Sounds are read from the world's event
 * record, which already holds earlier events, so they are compared with counts taken before the
 * entry.
 */
#include <gtest/gtest.h>

#include <string>

#include "activities/SceneTriggers.h"
#include "activities/Stats.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/ActivityWorld.h"

namespace {

// A trigger volume off to the side of the first level, and a body tagged
// as asked that walks into it and out again.
struct TriggerSite : ActivityWorld {
  eng::GameObject* volume = nullptr;
  eng::GameObject* visitor = nullptr;
  TriggerSite(const char* tag = "Player") {
    Open(0, 0, 5);
    volume = w().CreateObject("Volume");
    volume->transform().SetPosition({300, 0, 0});
    auto* box = volume->AddComponent<eng::BoxCollider>();
    box->isTrigger = true;
    box->size = {2, 2, 2};
    visitor = w().CreateObject("Visitor");
    visitor->tag = tag;
    visitor->AddComponent<eng::SphereCollider>()->radius = 0.3f;
    // Kinematic, so the body stays where the test puts it and gravity doesn't pull it away.
    visitor->AddComponent<eng::RigidBody>()->kinematic = true;
    // Parks the body before a test adds its component. At 20 units from a box reaching 1 unit, a
    // sphere of radius 0.3 is well clear of it.
    Away();
  }
  void Enter() {
    visitor->transform().SetPosition(volume->transform().position());
    Frames(2);
  }
  void Away() {
    visitor->transform().SetPosition({300, 0, 20});
    Frames(2);
  }
  // An empty state matches any event of that type and name, which is what clips need; tracks are
  // counted separately by "start" and "stop".
  int Count(const std::string& type, const std::string& name, const std::string& state = "") {
    int n = 0;
    for (auto& e : events.events)
      if (e.type == type && e.GetString("name") == name && (state.empty() || e.GetString("state") == state)) ++n;
    return n;
  }
};

TEST(SceneTriggers, TheWaterSoundLoopsWhileThePlayerIsInsideAndOtherSoundsPlayOnce) {
  struct Case {
    const char* sound;
    // Expected increases over one entry and one exit: water starts and stops a track and plays no
    // clip, while win plays a clip and touches no track.
    int clips, starts, stops;
  };
  for (const Case& c : {Case{"water", 0, 1, 1}, Case{"win", 1, 0, 0}}) {
    TriggerSite s;
    s.volume->AddComponent<makesound>()->soundName = c.sound;
    const int clipsBefore = s.Count("clip", c.sound), startsBefore = s.Count("track", c.sound, "start");
    const int stopsBefore = s.Count("track", c.sound, "stop");
    s.Enter();
    s.Away();
    EXPECT_EQ(s.Count("clip", c.sound) - clipsBefore, c.clips) << c.sound;
    EXPECT_EQ(s.Count("track", c.sound, "start") - startsBefore, c.starts) << c.sound;
    EXPECT_EQ(s.Count("track", c.sound, "stop") - stopsBefore, c.stops) << c.sound;
  }
}

TEST(SceneTriggers, TheCartAnimationPlaysOnTheFirstArrivalOnly) {
  TriggerSite s;
  eng::GameObject* cart = s.w().CreateObject("Cart");
  auto* anim = cart->AddComponent<eng::Animator>();
  anim->AddState("Idle", 1);
  anim->AddState("Roll", 1);
  auto* trigger = s.volume->AddComponent<ChangeAnimationOntrigger>();
  trigger->CartAnim = anim;
  trigger->AnimName = "Roll";
  s.Enter();
  EXPECT_TRUE(anim->IsInState("Roll"));
  // Put back to Idle by hand, so a second playback would be visible as Roll.
  anim->Play("Idle");
  s.Away();
  s.Enter();
  EXPECT_TRUE(anim->IsInState("Idle")) << "once only";
}

// The tag is compared with TriggerName. Idle is set again before each entry, so the second pass
// can't succeed on what the first one left behind.
TEST(SceneTriggers, PlayAnimationAnswersEveryEntryOfItsTagOnly) {
  struct Case {
    const char* tag;
    bool plays;
  };
  for (const Case& c : {Case{"Player", true}, Case{"ball", false}}) {
    TriggerSite s(c.tag);
    auto* anim = s.w().CreateObject("Gate")->AddComponent<eng::Animator>();
    anim->AddState("Idle", 1);
    anim->AddState("Open", 1);
    auto* trigger = s.volume->AddComponent<playanimation>();
    trigger->animator = anim;
    trigger->animName = "Open";
    trigger->TriggerName = "Player";
    for (int i = 0; i < 2; ++i) {
      anim->Play("Idle");
      s.Enter();
      EXPECT_EQ(anim->IsInState("Open"), c.plays) << c.tag << " entry " << i;
      s.Away();
    }
  }
}

TEST(SceneTriggers, FallingIntoTheWaterfallSplashesAndCostsABit) {
  TriggerSite s;
  auto* stats = s.visitor->AddComponent<Stats>();
  s.visitor->AddComponent<eng::Animator>()->AddState("Idle", 1);
  s.volume->AddComponent<waterfall>();
  // Both counts are taken just before the entry, so setting up the level doesn't affect the
  // differences of one bit and one splash.
  const int bits = s.EnergyBits();
  const int splashes = s.Count("clip", "watersplash");
  s.Enter();
  EXPECT_TRUE(stats->Fall);
  EXPECT_EQ(s.Count("clip", "watersplash") - splashes, 1);
  EXPECT_EQ(s.EnergyBits(), bits - 1);
}

}  // namespace
