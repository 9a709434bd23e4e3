// Sound through SDL2_mixer. Clips are rendered from their recipes to PCM
// (ClipSynth.h) once at start (pitched copies when first asked for). Every request is
// also passed to the reporting device, so the event stream, voice ids and
// the game's view of what is playing are the same as headless.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/ClipCatalog.h"
#include "platform/desktop/SdlSubsystem.h"
#include "platform/engine/Devices.h"

namespace eng::desktop {

class MixerAudio : public AudioDevice {
 public:
  // Null when there is no audio device, with the reason in `error`.
  static std::unique_ptr<MixerAudio> Open(const ClipCatalog& clips, AudioDevice& reporter, std::string& error);
  ~MixerAudio() override;

  int Play(const std::string& clip, float volume, float pitch, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  // SDL_mixer cannot resample a playing channel: a new pitch is heard from
  // the voice's next Play.
  void SetPitch(int voice, float pitch) override { reporter_.SetPitch(voice, pitch); }
  bool IsPlaying(int voice) const override { return reporter_.IsPlaying(voice); }
  float ClipLength(const std::string& clip) const override { return reporter_.ClipLength(clip); }
  void Update(double realDt) override { reporter_.Update(realDt); }

 private:
  MixerAudio(const ClipCatalog& clips, AudioDevice& reporter) : clips_(clips), reporter_(reporter) {}
  struct Sound {
    std::vector<Sint16> samples;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk{nullptr, Mix_FreeChunk};
  };
  Mix_Chunk* Chunk(const std::string& clip, float pitch);
  int Channel(int voice) const;

  const ClipCatalog& clips_;
  AudioDevice& reporter_;
  SdlSubsystem audio_{SDL_INIT_AUDIO};
  bool open_ = false;
  int rate_ = 0, channels_ = 0;
  std::map<std::pair<std::string, int>, Sound> sounds_;  // by clip and pitch in hundredths
  std::map<int, int> channelOfVoice_;
  std::vector<int> voiceOnChannel_;
};

}  // namespace eng::desktop
