/*
 * Plays generated clips through MixerAudio and compares SDL_mixer's own count of busy channels
 * with the voices and events reported.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>

#include "platform/desktop/MixerAudio.h"
#include "platform/headless/HeadlessDevices.h"
#include "platform/util/Events.h"
#include "tests/support/CasePrint.h"

namespace {

using eng::Wave;

// With SDL's dummy driver the mixer really plays, in real time.
class Mixer : public ::testing::Test {
 protected:
  // The driver has to be chosen before Open starts the audio, so that no sound card is needed.
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    clips.Add("click", {0.2f, 880, 880, Wave::Square});
    clips.Add("music", {1.0f, 220, 220, Wave::Sine});
    std::string error;
    audio = eng::desktop::MixerAudio::Open(clips, reporter, error);
    ASSERT_TRUE(audio) << error;
  }
  // Members are destroyed in reverse order, so the audio goes before the reporter it was opened
  // with.
  eng::RecordingEventSink events;
  eng::ClipCatalog clips;
  eng::HeadlessAudio reporter{events, clips};
  std::unique_ptr<eng::desktop::MixerAudio> audio;
};

// Mix_Playing(-1) counts all busy channels. The looped clip is reported as a track, the other as a
// clip. The click must still be sounding at the last check, so nothing slow belongs in between.
TEST_F(Mixer, PlaysOnAChannelAndReportsAsHeadless) {
  const int loop = audio->Play("music", 0.5f, 1, true);
  const int once = audio->Play("click", 1, 1.5f, false);
  EXPECT_NE(loop, 0);
  EXPECT_NE(once, loop);
  EXPECT_EQ(Mix_Playing(-1), 2);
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
