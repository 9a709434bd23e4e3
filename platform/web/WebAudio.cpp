/*
 * Plays clips through the browser's Web Audio while passing each request to a reporter device
 * first. The reporter's voice id also keys the voice table on the JavaScript side, so both sides
 * mean the same sound. The constructor builds that JavaScript state in Module.hbAudio, and every
 * other call relies on it being there.
 */
#include "platform/web/WebAudio.h"

#include <emscripten.h>

#include <vector>

#include "platform/audio/ClipSynth.h"

namespace {
// Web Audio resamples a buffer to the device rate; mono keeps them small.
constexpr int kRate = 22050;
}  // namespace

// clang-format off
EM_JS(void, hb_audio_open, (), {
  var audio = Module.hbAudio = {context: null, buffers: {}, voices: {}};
  audio.startVoice = function(id, v) {
    // Leaving early keeps v.source null, the mark by which unlock finds loops still to be started.
    var buffer = audio.buffers[v.clip];
    if (!audio.context || !buffer) return;
    v.gain = audio.context.createGain();
    v.gain.gain.value = v.volume;
    v.gain.connect(audio.context.destination);
    v.source = audio.context.createBufferSource();
    v.source.buffer = buffer;
    v.source.loop = v.loop;
    v.source.playbackRate.value = v.pitch;
    v.source.connect(v.gain);
    // The identity check keeps a late end notice from deleting a newer voice stored under the same
    // id.
    v.source.onended = function() { if (audio.voices[id] === v) delete audio.voices[id]; };
    v.source.start();
  };
  audio.unlock = function() {
    if (!audio.context) {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      audio.context = new Context();
      Object.keys(audio.voices).forEach(function(id) {
        var v = audio.voices[id];
        if (v.loop && !v.source) audio.startVoice(id, v);
      });
    }
    if (audio.context.state === "suspended") audio.context.resume();
  };
  ["touchend", "mousedown", "keydown"].forEach(function(type) {
    // The listeners stay after the first gesture, so a later one can resume a context the browser
    // has suspended.
    window.addEventListener(type, audio.unlock, true);
  });
});

// Samples scale to floats: -32768 becomes -1 and 16384 becomes 0.5. The buffer is built without a
// context, so clips can load before the first gesture. An empty clip gets one silent frame, since
// a zero length is an error.
EM_JS(void, hb_audio_add_clip, (const char* clip, const short* samples, int count, int rate), {
  var data = new Float32Array(count);
  for (var i = 0; i < count; ++i) data[i] = HEAP16[(samples >> 1) + i] / 32768;
  var buffer = new AudioBuffer({length: Math.max(count, 1), sampleRate: rate, numberOfChannels: 1});
  buffer.copyToChannel(data, 0);
  Module.hbAudio.buffers[UTF8ToString(clip)] = buffer;
});

EM_JS(void, hb_audio_play, (int id, const char* clip, float volume, float pitch, int loop), {
  var audio = Module.hbAudio;
  var v = {clip: UTF8ToString(clip), volume: volume, pitch: pitch, loop: !!loop, source: null, gain: null};
  // A one-shot that cannot be heard now is dropped; a loop waits for the context.
  if (!audio.context && !loop) return;
  audio.voices[id] = v;
  audio.startVoice(id, v);
});

EM_JS(void, hb_audio_stop, (int id), {
  var v = Module.hbAudio.voices[id];
  if (!v) return;
  delete Module.hbAudio.voices[id];
  if (v.source) { v.source.onended = null; v.source.stop(); v.source.disconnect(); v.gain.disconnect(); }
});

// A negative volume or a pitch of zero or less leaves that setting alone. Values are also stored
// in the voice, so a waiting loop starts with the latest ones.
EM_JS(void, hb_audio_set, (int id, float volume, float pitch), {
  var v = Module.hbAudio.voices[id];
  if (!v) return;
  if (volume >= 0) { v.volume = volume; if (v.gain) v.gain.gain.value = volume; }
  if (pitch > 0) { v.pitch = pitch; if (v.source) v.source.playbackRate.value = pitch; }
});

// clang-format on

namespace eng::web {

WebAudio::WebAudio(const ClipCatalog& clips, AudioDevice& reporter) : clips_(clips), reporter_(reporter) {
  hb_audio_open();
}

WebAudio::~WebAudio() {
  for (int voice : voices_) hb_audio_stop(voice);
}

int WebAudio::Play(const std::string& clip, float volume, float pitch, bool loop) {
  const int voice = reporter_.Play(clip, volume, pitch, loop);
  const ClipRecipe* recipe = clips_.Find(clip);
  // With no recipe nothing sounds here, yet the caller still gets the reporter's id.
  if (voice == 0 || !recipe) return voice;
  // insert reports true only the first time, so each clip is rendered and uploaded once.
  if (rendered_.insert(clip).second) {
    const std::vector<std::int16_t> samples = RenderClip(*recipe, 1, kRate, 1);
    hb_audio_add_clip(clip.c_str(), samples.data(), static_cast<int>(samples.size()), kRate);
  }
  hb_audio_play(voice, clip.c_str(), volume, pitch, loop ? 1 : 0);
  voices_.insert(voice);
  return voice;
}

void WebAudio::Stop(int voice) {
  reporter_.Stop(voice);
  // Only voices started here and not yet pruned by Update reach the browser.
  if (voices_.erase(voice)) hb_audio_stop(voice);
}

void WebAudio::SetVolume(int voice, float volume) {
  reporter_.SetVolume(voice, volume);
  hb_audio_set(voice, volume, -1);
}

void WebAudio::SetPitch(int voice, float pitch) {
  reporter_.SetPitch(voice, pitch);
  hb_audio_set(voice, -1, pitch);
}

// The reporter advances first, so voices that end in this step are pruned at once.
void WebAudio::Update(double realDt) {
  reporter_.Update(realDt);
  // Forget voices that ended on their own; the browser already let them go.
  std::erase_if(voices_, [&](int voice) { return !reporter_.IsPlaying(voice); });
}

}  // namespace eng::web
