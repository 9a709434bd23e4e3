/*
 * Checks sound first as samples and then as voices that play. The Render cases turn a recipe into
 * interleaved stereo at 1000 Hz and look at its length and peak, without opening an audio device.
 * The Mixer tests open SDL_mixer and compare the voice numbers handed out by MixerAudio with SDL's
 * own count of busy channels and with the events recorded through HeadlessAudio.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>

#include "platform/desktop/MixerAudio.h"
#include "platform/headless/HeadlessDevices.h"
#include "platform/util/Events.h"
#include "tests/support/CasePrint.h"

namespace {

using eng::ClipRecipe;
using eng::Wave;

struct ClipCase {
  const char* name;
  ClipRecipe recipe;
  float pitch;
  // Counted per channel as length × 1000 / pitch: 0.5 s at pitch 2 gives 250, and 0.2 s at pitch
  // 0.5 gives 400.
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
  const auto pcm = eng::desktop::RenderClip(c.recipe, c.pitch, 1000, 2);
  // The buffer holds two samples per frame. The size is asserted because the loop reads them in
  // pairs, up to pcm[i + 1].
  ASSERT_EQ(pcm.size(), c.frames * 2);
  int peak = 0;
  for (std::size_t i = 0; i < pcm.size(); i += 2) {
    EXPECT_EQ(pcm[i], pcm[i + 1]);
    peak = std::max(peak, std::abs(static_cast<int>(pcm[i])));
  }
  EXPECT_GT(peak, 3000);
  // A sample of -32768 has the magnitude 32768 and would fail, so the output has to stay within
  // the same range on both sides of zero.
  EXPECT_LE(peak, 32767);
}

INSTANTIATE_TEST_SUITE_P(Table, Render,
                         ::testing::Values(ClipCase{"Sine", {0.5f, 110, 110, Wave::Sine}, 1, 500},
                                           ClipCase{"SquareAtDoublePitch", {0.5f, 50, 100, Wave::Square}, 2, 250},
                                           ClipCase{"TriangleLowered", {0.2f, 60, 60, Wave::Triangle}, 0.5f, 400},
                                           ClipCase{
                                               "NoiseWithTremolo", {0.3f, 0, 0, Wave::Noise, 0.01f, 0.1f, 4}, 1, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

// With SDL's dummy driver the mixer really plays, in real time.
class Mixer : public ::testing::Test {
 protected:
  // SDL reads the driver variable when audio is opened, so it has to be set before Open.
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    clips.Add("click", {0.2f, 880, 880, Wave::Square});
    clips.Add("music", {1.0f, 220, 220, Wave::Sine});
    std::string error;
    audio = eng::desktop::MixerAudio::Open(clips, reporter, error);
    ASSERT_TRUE(audio) << error;
  }
  eng::RecordingEventSink events;
  eng::ClipCatalog clips;
  eng::HeadlessAudio reporter{events, clips};
  // Declared last and so destroyed first, while the reporter and the catalog it was opened with
  // still exist.
  std::unique_ptr<eng::desktop::MixerAudio> audio;
};

TEST_F(Mixer, PlaysOnAChannelAndReportsAsHeadless) {
  const int loop = audio->Play("music", 0.5f, 1, true);
  // At pitch 1.5 the 0.2 s click is over after about 0.13 s, so the channel counts below have to
  // follow without a pause.
  const int once = audio->Play("click", 1, 1.5f, false);
  EXPECT_NE(loop, 0);
  EXPECT_NE(once, loop);
  // Channel -1 asks SDL_mixer for the number of all channels that are playing.
  EXPECT_EQ(Mix_Playing(-1), 2);
  // A looping voice is reported as a track and a single one as a clip, one event each.
  EXPECT_EQ(events.OfType("track").size(), 1u);
  EXPECT_EQ(events.OfType("clip").size(), 1u);
  EXPECT_TRUE(audio->IsPlaying(loop));

  audio->Stop(loop);
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_FALSE(audio->IsPlaying(loop));
  // Stopping a voice again, or one never started, touches no channel.
  audio->Stop(loop);
  audio->Stop(12345);
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(Mixer, AnUnknownClipPlaysNothing) {
  audio->Play("nope", 1, 1, false);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
