// The physics golden scene (GoldenScene.h) must end exactly as stored in
// tests/golden/physics_scene.hash. When a change is meant to alter the
// simulation, rewrite it with scripts/refresh-golden and say why.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tests/platform/physics/GoldenScene.h"
#include "tests/support/TestWorld.h"

namespace {

// Built from the source directory, so the test reads and rewrites the same file whatever directory
// it is run from.
const std::filesystem::path kStored = std::filesystem::path(HB_SOURCE_DIR) / "tests/golden/physics_scene.hash";

// Sixteen zero-padded digits and the terminator fill the 17 bytes. The cast is there because %llx
// wants unsigned long long, which uint64_t need not be.
std::string Hex(std::uint64_t h) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

// The stream prints six significant digits, so two runs with different hashes can still give the
// same listing.
std::string Listing(const std::vector<golden::Body>& bodies) {
  std::ostringstream out;
  for (const golden::Body& b : bodies) {
    const eng::Vec3 p = b.rb->transform().position();
    const eng::Vec3 v = b.rb->velocity;
    out << b.name << " at (" << p.x << ", " << p.y << ", " << p.z << ") moving (" << v.x << ", " << v.y << ", " << v.z
        << ")\n";
  }
  return out.str();
}

// The world is declared before the bodies because members are initialised in that order and
// RunScene needs it. The bodies hold raw pointers into that world.
struct PhysicsGolden : ::testing::Test {
  TestWorld tw;
  std::vector<golden::Body> bodies = golden::RunScene(tw.w());
  const golden::Body& Named(const std::string& name) const {
    for (const golden::Body& b : bodies)
      if (b.name == name) return b;
    throw std::runtime_error("no body " + name);
  }
  eng::Vec3 At(const std::string& name) const { return Named(name).rb->transform().position(); }
};

// What the scene is for, so that a refreshed hash never blesses a broken one.
TEST_F(PhysicsGolden, EveryPartOfTheSceneDidItsJob) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(At("stack" + std::to_string(i)).y, 0.5f + static_cast<float>(i), 0.02f) << i;
  EXPECT_NEAR(At("ball").y, 0.5f, 0.02f) << "the ball has bounced itself out";
  // The slider stops after v * v / (2 * mu * g) = 16 / 11.772, about 1.36 m, near x = -4.64.
  EXPECT_NEAR(At("slider").x, -6 + 16 / (2 * 0.6f * 9.81f), 0.15f) << "friction stopped the slider";
  EXPECT_FLOAT_EQ(At("pusher").x, 12) << "the pusher's two metres";
  // The pusher's front face ends at 12.5, so a crate merely touching it would be centred at 13.0.
  EXPECT_GT(At("crate").x, 13.0f) << "the crate was shoved ahead and slid on";
}

TEST_F(PhysicsGolden, TheFinalStateMatchesTheStoredHash) {
  const std::string hash = Hex(golden::SceneHash(bodies));
  if (const char* refresh = std::getenv("HB_REFRESH_GOLDEN"); refresh && std::string(refresh) == "1") {
    std::ofstream(kStored) << hash << "\n";
    GTEST_SKIP() << "rewrote " << kStored.filename();
  }
  std::ifstream in(kStored);
  std::string stored;
  // Reading with >> leaves out the trailing newline, and fails on an empty file as well as a
  // missing one.
  ASSERT_TRUE(in >> stored) << kStored << " is missing; run scripts/refresh-golden";
  EXPECT_EQ(hash, stored) << "the physics scene ended differently:\n"
                          << Listing(bodies)
                          << "if the change is meant to alter the simulation, run scripts/refresh-golden";
}

}  // namespace
