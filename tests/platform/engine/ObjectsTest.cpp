/*
 * Each test builds its own TestWorld and checks how objects are copied, found, referenced, shared
 * and placed in space. Destroy only asks for a removal, which lands once a frame has run, so tests
 * that need a dead target call Frames(1) before they look. From then on a Ref to the target, or a
 * lookup that would have led to it, reads as empty. The objects and components belong to the world
 * that made them, and the tests hold them by plain pointer or by Ref.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "tests/support/CasePrint.h"
#include "tests/support/TestWorld.h"

namespace {

// Carries one number, so a test can tell a component that was filled in from a default one, which
// reads 0.
class Stamp : public eng::Component {
  HB_COMPONENT(Stamp)

 public:
  int value = 0;
};

TEST(Clones, CopiesOfLiveObjectsAreRebuiltFromTheirTemplateAndKeepTheActiveFlag) {
  TestWorld tw;
  // The builder sets a component value and the tag, so both show on a copy whether it ran: a bare
  // new object would have no Stamp and no "Box" tag.
  eng::Template t{"Crate", [](eng::GameObject& root) {
                    root.AddComponent<Stamp>()->value = 3;
                    root.tag = "Box";
                  }};
  eng::GameObject* a = tw.w().Instantiate(t, eng::Vec3{1, 2, 3});
  // Set on the object, not in the template, so the copy can only have the inactive flag from the
  // object it was made from.
  a->SetActive(false);
  eng::GameObject* b = tw.w().Instantiate(*a);
  // Each Instantiate adds "(Clone)" to the name of its source: "Crate" gives "Crate(Clone)", and
  // copying that one adds a second suffix.
  EXPECT_EQ(b->name, "Crate(Clone)(Clone)");
  EXPECT_FALSE(b->activeSelf());
  ASSERT_NE(b->GetComponent<Stamp>(), nullptr);
  EXPECT_EQ(b->GetComponent<Stamp>()->value, 3);
  // The second Instantiate is given no position and the builder sets none, so this one is read
  // from the source object.
  EXPECT_EQ(b->transform().position(), (eng::Vec3{1, 2, 3}));
  EXPECT_EQ(b->tag, "Box");
}

TEST(Find, SeesOnlyActiveObjectsByNameTagAndType) {
  TestWorld tw;
  eng::GameObject* root = tw.w().CreateObject("Root");
  eng::GameObject* hidden = tw.w().CreateObject("Hidden", &root->transform());
  // Both children carry the same tag, so a count of 1 further down shows that the inactive one was
  // left out.
  hidden->tag = "UUI";
  hidden->AddComponent<Stamp>();
  eng::GameObject* shown = tw.w().CreateObject("Shown", &root->transform());
  shown->tag = "UUI";
  hidden->SetActive(false);
  EXPECT_EQ(tw.w().Find("Hidden"), nullptr);
  EXPECT_EQ(tw.w().Find("Shown"), shown);
  EXPECT_EQ(tw.w().FindAllWithTag("UUI").size(), 1u);
  EXPECT_EQ(tw.w().FindOfType<Stamp>(), nullptr);
  // Passing true widens the search to inactive objects.
  EXPECT_NE(tw.w().FindOfType<Stamp>(true), nullptr);
  // A search through the parent's transform differs from the world's: it returns the inactive
  // child as well.
  EXPECT_EQ(root->transform().Find("Hidden"), &hidden->transform());
}

TEST(Refs, ReadEmptyOnceTheTargetIsDestroyed) {
  TestWorld tw;
  eng::GameObject* o = tw.w().CreateObject("O");
  eng::Ref<Stamp> m(o->AddComponent<Stamp>());
  tw.w().Destroy(m.get());
  // The removal waits for the end of the frame, so the handle still reads as set here.
  EXPECT_TRUE(m);
  tw.Frames(1);
  EXPECT_FALSE(m);
  EXPECT_NE(tw.w().Find("O"), nullptr);  // only the component went
}

TEST(Refs, AHandleToAGoneObjectStaysEmptyWhenItsPlaceIsTakenByANewOne) {
  TestWorld tw;
  eng::Ref<eng::GameObject> gone(tw.w().CreateObject("Gone"));
  eng::Ref<Stamp> goneStamp(gone->AddComponent<Stamp>());
  tw.w().Destroy(gone.get());
  // The frame carries out the removal and so frees both places; without it the new pair could not
  // take them.
  tw.Frames(1);
  // Made next, they take the places the destroyed pair left.
  eng::GameObject* fresh = tw.w().CreateObject("Fresh");
  Stamp* freshStamp = fresh->AddComponent<Stamp>();
  EXPECT_EQ(gone.get(), nullptr);
  EXPECT_EQ(goneStamp.get(), nullptr);
  // New handles to the same places do resolve, so the two nulls above come from the old handles
  // being stale, not from the places being unusable.
  EXPECT_EQ(eng::Ref<eng::GameObject>(fresh).get(), fresh);
  EXPECT_EQ(eng::Ref<Stamp>(freshStamp).get(), freshStamp);
  EXPECT_FALSE(gone == eng::Ref<eng::GameObject>(fresh));
}

// One Ref whose target was destroyed, one never set.
struct GoneRefs : ::testing::Test {
  // Members are initialised in the order they are declared, and the initialiser of dead already
  // creates an object in tw, so the world must stay first.
  TestWorld tw;
  eng::Ref<Stamp> dead{tw.w().CreateObject("O")->AddComponent<Stamp>()};
  eng::Ref<Stamp> never;
  void SetUp() override {
    tw.w().Destroy(dead.get());
    // Until this frame has run, dead would still read as alive.
    tw.Frames(1);
  }
};

TEST_F(GoneRefs, ThePlainTestStaysQuietWhereAbsenceIsNormal) {
  // Capture starts before the first read, so a report from either handle would end up in the text
  // compared below.
  testing::internal::CaptureStderr();
  EXPECT_EQ(dead.get(), nullptr);
  EXPECT_FALSE(never);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A Ref the caller needs alive: a Debug build stops where it is read; a
// release build reports each call site once and reads null, so the guard
// around it skips as the plain test would.
TEST_F(GoneRefs, ExpectingATargetThatIsGoneIsReportedAtTheCallSite) {
#ifdef NDEBUG
  testing::internal::CaptureStderr();
  int skipped = 0;
  for (int i = 0; i < 3; ++i)
    if (!dead.Expect()) ++skipped;  // one call site, read three times
  EXPECT_EQ(never.Expect(), nullptr);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(skipped, 3);
  EXPECT_NE(err.find("[error] Ref<Stamp> used at "), std::string::npos) << err;
  EXPECT_NE(err.find("after its target died\n"), std::string::npos) << err;
  EXPECT_NE(err.find("before it was set\n"), std::string::npos) << err;
  // Four reads from two call sites: the loop's three share one line of output and the read of
  // never adds the second.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << "once per call site:\n" << err;
  EXPECT_NE(err.find("ObjectsTest.cpp:"), std::string::npos) << "the caller's file, not the handle's: " << err;
#else
  // EXPECT_DEATH runs its statement in a child process and matches the pattern against what that
  // wrote to stderr, so this process goes on to the next check.
  EXPECT_DEATH(dead.Expect(), "Ref<Stamp> used at .*ObjectsTest.cpp:[0-9]+ after its target died");
  EXPECT_DEATH(never.Expect(), "Ref<Stamp> used at .*ObjectsTest.cpp:[0-9]+ before it was set");
  // The arrow operator stops too, but its message names neither the type nor the call site.
  EXPECT_DEATH((void)dead->gameObject(), "Ref dereferenced after its target died");
#endif
}

TEST(SharedInstances, BelongToTheirWorldAndReadAbsentOnceDestroyed) {
  TestWorld a, b;
  Stamp* first = a.w().CreateObject("First")->AddComponent<Stamp>();
  Stamp* second = a.w().CreateObject("Second")->AddComponent<Stamp>();
  // Having the component in the world is not enough: Get answers only after an explicit Register.
  EXPECT_EQ(a.w().Get<Stamp>(), nullptr);
  a.w().Register(*first);
  EXPECT_EQ(a.w().Get<Stamp>(), first);
  EXPECT_EQ(b.w().Get<Stamp>(), nullptr);  // the other world has its own
  a.w().Register(*second);                 // a later registration replaces
  EXPECT_EQ(a.w().Get<Stamp>(), second);
  a.w().Unregister(*first);  // not the registered one: nothing changes
  EXPECT_EQ(a.w().Get<Stamp>(), second);
  // The lookup by type name reads the same registration as the one by type.
  EXPECT_EQ(a.w().Registered("Stamp"), second);
  // The registered instance is destroyed without being unregistered first. The earlier one is
  // still alive, yet it does not step back in: both lookups read null.
  a.w().Destroy(&second->gameObject());
  a.Frames(1);
  EXPECT_EQ(a.w().Get<Stamp>(), nullptr);
  EXPECT_EQ(a.w().Registered("Stamp"), nullptr);
}

TEST(Transforms, WorldAndLocalValuesAgreeThroughAParent) {
  TestWorld tw;
  eng::GameObject* p = tw.w().CreateObject("P");
  p->transform().SetPosition({10, 0, 0});
  p->transform().SetEulerAngles({0, 90, 0});
  p->transform().SetLocalScale({2, 2, 2});
  eng::GameObject* c = tw.w().CreateObject("C");
  c->transform().SetPosition({10, 0, 5});
  // Passing true keeps the world position, so the local one has to be worked out anew from the
  // parent's position, turn and scale.
  c->transform().SetParent(&p->transform(), true);
  EXPECT_NEAR(c->transform().position().z, 5, 1e-4);
  // The child stands 5 away from its parent, and the parent's scale of 2 halves that to 2.5 in
  // local units.
  EXPECT_NEAR(c->transform().localPosition().x, -2.5f, 1e-4);  // +z world is -x local after a 90° yaw
  c->transform().SetParent(nullptr, true);
  EXPECT_NEAR(c->transform().position().x, 10, 1e-4);
  // Detaching makes the child a root again beside its former parent; left under it, the count
  // would be 1.
  EXPECT_EQ(tw.w().roots().size(), 2u);
}

// Angles in degrees as they are set, and the equal angles expected back, each brought into one
// turn from 0.
struct EulerCase {
  const char* name;
  eng::Vec3 in;
  eng::Vec3 readBack;
};

// GoogleTest finds this by argument type and uses it to show the case when a test fails.
void PrintTo(const EulerCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "in", c.in, "readBack", c.readBack);
}

class EulerReadBack : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerReadBack, IsNormalisedTo0To360) {
  TestWorld tw;
  eng::GameObject* o = tw.w().CreateObject("E");
  o->transform().SetEulerAngles(GetParam().in);
  // Whole turns are added or taken away: -90 reads back as 270, and 450 as 90.
  const eng::Vec3 e = o->transform().eulerAngles();
  EXPECT_NEAR(e.x, GetParam().readBack.x, 0.01);
  EXPECT_NEAR(e.y, GetParam().readBack.y, 0.01);
  EXPECT_NEAR(e.z, GetParam().readBack.z, 0.01);
}

// The first four cases move one axis each; the last sets all three at once, so a mix-up between
// axes would show there. The lambda turns each case's name into the test's suffix, so names must
// be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, EulerReadBack,
                         ::testing::Values(EulerCase{"negative_yaw", {0, -90, 0}, {0, 270, 0}},
                                           EulerCase{"yaw_past_a_turn", {0, 450, 0}, {0, 90, 0}},
                                           EulerCase{"negative_pitch", {-10, 0, 0}, {350, 0, 0}},
                                           EulerCase{"negative_roll", {0, 0, -45}, {0, 0, 315}},
                                           EulerCase{"already_in_range", {30, 60, 10}, {30, 60, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
