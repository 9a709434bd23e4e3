/*
 * Renders short clips from recipes at 1000 Hz in two channels and checks the sample count, the
 * loudness and that both channels match. Each row gives a recipe, a pitch and the frame count
 * expected from them.
 */
#include "platform/audio/ClipSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tests/support/CasePrint.h"

namespace {

using eng::ClipRecipe;
using eng::Wave;

struct ClipCase {
  const char* name;
  ClipRecipe recipe;
  float pitch;
  std::size_t frames;  // at 1000 Hz
};

void PrintTo(const ClipCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "wave", c.recipe.wave, "length", c.recipe.length, "startHz", c.recipe.startHz,
                    "endHz", c.recipe.endHz, "tremoloHz", c.recipe.tremoloHz, "pitch", c.pitch, "frames", c.frames);
}

class Render : public ::testing::TestWithParam<ClipCase> {};

// Length follows the recipe and the pitch; the sound is audible and every
// channel carries the same sample.
TEST_P(Render, LengthAndLoudness) {
  const ClipCase& c = GetParam();
  const auto pcm = eng::RenderClip(c.recipe, c.pitch, 1000, 2);
  // This must hold before the loop, which reads samples in pairs and would step past the end of an
  // odd-sized buffer.
  ASSERT_EQ(pcm.size(), c.frames * 2);
  int peak = 0;
  for (std::size_t i = 0; i < pcm.size(); i += 2) {
    EXPECT_EQ(pcm[i], pcm[i + 1]);
    peak = std::max(peak, std::abs(static_cast<int>(pcm[i])));
  }
  EXPECT_GT(peak, 3000);
  // A sample of -32768 has a magnitude of 32768 and fails here, so the peak has to stay within the
  // symmetric 16-bit range.
  EXPECT_LE(peak, 32767);
}

// Frames are length / pitch * 1000: 0.5 s at pitch 2 gives 250, and 0.2 s at pitch 0.5 gives 400.
INSTANTIATE_TEST_SUITE_P(Table, Render,
                         ::testing::Values(ClipCase{"Sine", {0.5f, 110, 110, Wave::Sine}, 1, 500},
                                           ClipCase{"SquareAtDoublePitch", {0.5f, 50, 100, Wave::Square}, 2, 250},
                                           ClipCase{"TriangleLowered", {0.2f, 60, 60, Wave::Triangle}, 0.5f, 400},
                                           ClipCase{
                                               "NoiseWithTremolo", {0.3f, 0, 0, Wave::Noise, 0.01f, 0.1f, 4}, 1, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
