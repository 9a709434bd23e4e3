// Sound through Web Audio. Clips are rendered from their recipes by
// ClipSynth (as on the desktop) the first time they play, and kept as
// audio buffers. Browsers start audio only after a touch or a key, so the
// audio context is made on the first one; a loop asked for before that
// (the menu's music) starts then, a one-shot from before is dropped.
// Every request also goes to the reporting device, so the event stream,
// voice ids and the game's view of what is playing match headless.
#pragma once

#include <set>
#include <string>

#include "platform/audio/ClipCatalog.h"
#include "platform/engine/Devices.h"

namespace eng::web {

class WebAudio : public AudioDevice {
 public:
  WebAudio(const ClipCatalog& clips, AudioDevice& reporter);
  ~WebAudio() override;

  int Play(const std::string& clip, float volume, float pitch, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  void SetPitch(int voice, float pitch) override;
  bool IsPlaying(int voice) const override { return reporter_.IsPlaying(voice); }
  float ClipLength(const std::string& clip) const override { return reporter_.ClipLength(clip); }
  void Update(double realDt) override;

 private:
  const ClipCatalog& clips_;
  AudioDevice& reporter_;
  std::set<std::string> rendered_;
  std::set<int> voices_;  // started here, not yet known to have ended
};

}  // namespace eng::web
