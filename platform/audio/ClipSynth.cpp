/*
 * Turns a clip recipe into interleaved 16-bit PCM, frame by frame. RenderClip advances a phase
 * along the pitch glide, asks Sample for the waveform there, shapes it with fades, tremolo and a
 * fixed gain, and writes the same value to each channel.
 */
#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {
constexpr float kAmplitude = 0.3f;

float Sample(Wave w, double phase, std::uint32_t& noise) {
  switch (w) {
    case Wave::Sine:
      return static_cast<float>(std::sin(2 * std::numbers::pi * phase));
    case Wave::Square:
      return phase < 0.5 ? 1.0f : -1.0f;
    case Wave::Triangle:
      return static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
    case Wave::Noise:
      noise = noise * 1664525u + 1013904223u;
      // The top 24 bits divided by 2^23 span 0 to just under 2, so the noise lies between -1 and
      // just under 1.
      return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }
  return 0;
}
}  // namespace

std::vector<std::int16_t> RenderClip(const ClipRecipe& r, float pitch, int rate, int channels) {
  // Pitch divides the duration: 0.3 s at 44100 Hz is 13230 frames, but 6615 at pitch 2. The floor
  // of 0.01 keeps a zero pitch from dividing by zero.
  const double length = r.length / std::max(pitch, 0.01f);
  const auto frames = static_cast<std::size_t>(std::max(0.0, length * rate));
  std::vector<std::int16_t> out(frames * static_cast<std::size_t>(channels));
  double phase = 0;
  std::uint32_t noise = 12345;
  const double attack = r.attack / std::max(pitch, 0.01f), release = r.release / std::max(pitch, 0.01f);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double hz = (r.startHz + (r.endHz - r.startHz) * (t / length)) * pitch;
    // The phase is accumulated because the frequency changes during the glide; fmod wraps it to
    // the one cycle Sample works in.
    phase = std::fmod(phase + hz / rate, 1.0);
    double env = 1;
    if (attack > 0 && t < attack) env = t / attack;
    if (release > 0 && length - t < release) env = std::min(env, (length - t) / release);
    if (r.tremoloHz > 0) env *= 0.75 + 0.25 * std::sin(2 * std::numbers::pi * r.tremoloHz * t);
    const float v = Sample(r.wave, phase, noise) * kAmplitude * static_cast<float>(env);
    const auto s = static_cast<std::int16_t>(std::clamp(v, -1.0f, 1.0f) * 32767);
    for (int c = 0; c < channels; ++c) out[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = s;
  }
  return out;
}

}  // namespace eng
