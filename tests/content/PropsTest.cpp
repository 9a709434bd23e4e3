// The props a player reads at a glance: the grown corn stands as separate
// plants in its rows, the sleeping donkey's "Zzz" are letters that float
// up from its head while it sleeps, and a thrown life ring is seen as a
// ring, not edge on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "activities/SaveSheep.h"
#include "activities/SleepyDonkey.h"
#include "activities/VegListStore.h"
#include "activities/tubepick.h"
#include "platform/anim/Animator.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Render.h"
#include "tests/activities/ThrowsWorld.h"
#include "tests/support/Framing.h"

namespace shown_props {

// The world box around every mesh at or below `o`.
struct Box {
  eng::Vec3 min{1e9f, 1e9f, 1e9f}, max{-1e9f, -1e9f, -1e9f};
  bool Overlaps(const Box& b) const {
    return min.x < b.max.x && b.min.x < max.x && min.y < b.max.y && b.min.y < max.y && min.z < b.max.z &&
           b.min.z < max.z;
  }
  eng::Vec3 Size() const { return max - min; }
};

Box WorldBox(eng::GameObject& o) {
  Box box;
  for (const eng::MeshRenderer* mesh : o.GetComponentsInChildren<eng::MeshRenderer>()) {
    const eng::Vec3 e = framing::HalfExtents(mesh->primitive);
    for (int c = 0; c < 8; ++c) {
      const eng::Vec3 p =
          mesh->transform().TransformPoint({c & 1 ? e.x : -e.x, c & 2 ? e.y : -e.y, c & 4 ? e.z : -e.z});
      box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
      box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
    }
  }
  return box;
}

TEST(FarmCorn, GrownPlantsStandApartInTheirRowsTallerThanTheyAreWide) {
  ThrowsWorld t;
  t.PlaySlot(1, 15);
  auto* store = t.Part<VegListStore>();
  ASSERT_NE(store, nullptr);
  ASSERT_GE(store->Corns.size(), 2u);
  const float sprout = WorldBox(*store->Corns[0]).Size().y;
  store->GrowCorns(0);
  t.Seconds(1.2);
  std::vector<Box> plants;
  for (const auto& corn : store->Corns) plants.push_back(WorldBox(*corn));
  const Box& first = plants.front();
  EXPECT_GT(first.Size().y, 2.5f * sprout) << "the corn grows";
  EXPECT_GT(first.Size().y, 2 * first.Size().x) << "a plant, not a block";
  for (std::size_t a = 0; a < plants.size(); ++a)
    for (std::size_t b = a + 1; b < plants.size(); ++b)
      EXPECT_FALSE(plants[a].Overlaps(plants[b])) << "plants " << a << " and " << b << " run into each other";
}

struct Snoring : ThrowsWorld {
  SleepyDonkey* donkey = nullptr;
  eng::GameObject* zzz = nullptr;
  eng::GameObject* head = nullptr;
  Snoring() {
    PlaySlot(0, 15);
    donkey = Part<SleepyDonkey>();
    zzz = Find("Zzz");
    eng::Transform* h = donkey && donkey->DonkeyAnim ? donkey->DonkeyAnim->transform().Find("Body/Neck/Head") : nullptr;
    head = h ? &h->gameObject() : nullptr;
  }
  std::vector<eng::GameObject*> Letters() {
    std::vector<eng::GameObject*> out;
    for (eng::Transform* c : zzz->transform().children()) out.push_back(&c->gameObject());
    return out;
  }
  int Shown() {
    int n = 0;
    for (eng::GameObject* l : Letters()) n += l->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST(SnoringDonkey, LettersFloatUpFromItsHeadFacingTheViewWhileItSleeps) {
  Snoring s;
  ASSERT_NE(s.zzz, nullptr);
  ASSERT_NE(s.head, nullptr);
  const std::vector<eng::GameObject*> letters = s.Letters();
  ASSERT_GE(letters.size(), 2u);
  const eng::Camera* cam = eng::Camera::main(s.w());
  ASSERT_NE(cam, nullptr);
  // Over two of their rounds, each letter's lowest and highest point, and
  // how often one was seen lower than on the frame before.
  std::vector<float> low(letters.size(), 1e9f), high(letters.size(), -1e9f), last(letters.size(), 0);
  std::vector<int> drops(letters.size(), 0);
  std::vector<bool> seen(letters.size(), false);
  for (int f = 0; f < 6 * 60; ++f) {
    s.Frames(1);
    EXPECT_GE(s.Shown(), 1) << "frame " << f;
    const float headY = s.head->transform().position().y;
    for (std::size_t k = 0; k < letters.size(); ++k) {
      const eng::Transform& l = letters[k]->transform();
      if (!letters[k]->activeSelf()) {
        seen[k] = false;
        continue;
      }
      const float up = l.position().y - headY;
      EXPECT_GT(up, 0.2f) << "letter " << k << " starts over the head";
      EXPECT_GT(eng::Dot(l.forward(), cam->transform().forward()), 0.99f) << "letter " << k << " faces the view";
      EXPECT_GT(eng::Dot(l.right(), cam->transform().right()), 0.99f) << "letter " << k << " reads unmirrored";
      if (seen[k] && up < last[k]) ++drops[k];
      seen[k] = true;
      last[k] = up;
      low[k] = std::min(low[k], up);
      high[k] = std::max(high[k], up);
    }
  }
  for (std::size_t k = 0; k < letters.size(); ++k) {
    EXPECT_GT(high[k] - low[k], 1) << "letter " << k << " floats up";
    EXPECT_LE(drops[k], 2) << "letter " << k << " goes back down only to set off again";
  }
}

TEST(SnoringDonkey, OnceAwakeNoLetterSetsOffAgain) {
  Snoring s;
  ASSERT_NE(s.zzz, nullptr);
  ASSERT_GE(s.Shown(), 1) << "letters float while it sleeps";
  for (int pinch = 0; pinch < s.donkey->TotalObjective; ++pinch) s.donkey->DisPlayName();
  ASSERT_TRUE(s.donkey->notouch);
  // Those in the air finish their way up, within one round.
  EXPECT_TRUE(s.WaitFor([&] { return s.Shown() == 0; }, 3.5));
  for (int f = 0; f < 120; ++f) {
    s.Frames(1);
    EXPECT_EQ(s.Shown(), 0) << "frame " << f;
  }
}

// How squarely the camera sees a ring: 1 face on, 0 edge on (its segments
// lie in its own x-z plane).
float FaceOn(const eng::Camera& cam, const eng::GameObject& ring) {
  const eng::Vec3 toCamera = (cam.transform().position() - ring.transform().position()).Normalized();
  return std::abs(eng::Dot(ring.transform().up(), toCamera));
}

TEST(ThrownLifeRing, FliesFlatSoTheThrowShotSeesARing) {
  ThrowsWorld t;
  t.PlaySlot(0, 12);
  auto put = [&](eng::GameObject& at) {
    t.gm->Player()->transform().SetPosition(at.transform().position());
    t.Frames(2);
  };
  put(t.Part<tubepick>()->gameObject());
  t.Seconds(1.5);
  put(t.Part<SaveSheep>()->gameObject());
  t.Seconds(1.5);
  ASSERT_NE(t.ButtonNamed("ThrowButton"), nullptr);
  t.ButtonNamed("ThrowButton")->Click();
  eng::GameObject* ring = t.Find("LifeRing(Clone)");
  ASSERT_NE(ring, nullptr);
  const eng::Camera* cam = eng::Camera::main(t.w());
  ASSERT_NE(cam, nullptr);
  // From a few frames after the throw until it lands.
  t.Frames(6);
  float least = 1;
  for (int f = 0; f < 120 && ring->activeInHierarchy(); ++f) {
    least = std::min(least, FaceOn(*cam, *ring));
    t.Frames(1);
  }
  // Seen at least that squarely, the ring's hole shows between its sides.
  EXPECT_GT(least, 0.35f);
}

}  // namespace shown_props
