/*
 * Plays rendered clips on SDL_mixer channels under voice ids issued by the reporting device. Play
 * asks the reporter first, fetches a cached chunk and records which channel the voice got; Stop
 * and SetVolume find that channel again through Channel. A voice that gets no chunk or channel
 * still exists for the reporter, only unheard.
 */
#include "platform/desktop/MixerAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/audio/ClipSynth.h"

namespace eng::desktop {

namespace {
constexpr int kChannels = 32;
}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::Open(const ClipCatalog& clips, AudioDevice& reporter, std::string& error) {
  std::unique_ptr<MixerAudio> a(new MixerAudio(clips, reporter));
  if (!a->audio_.ok()) return error = SDL_GetError(), nullptr;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return error = Mix_GetError(), nullptr;
  // Set only once the mixer is open, so after an earlier failure the destructor has nothing to
  // close.
  a->open_ = true;
  Uint16 format = 0;
  Mix_QuerySpec(&a->rate_, &format, &a->channels_);
  Mix_AllocateChannels(kChannels);
  a->voiceOnChannel_.assign(kChannels, 0);
  for (const auto& [name, recipe] : clips.all()) a->Chunk(name, 1);
  return a;
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  // Chunks are freed before the mixer closes; left to member destruction, they would go after it.
  sounds_.clear();
  Mix_CloseAudio();
}

Mix_Chunk* MixerAudio::Chunk(const std::string& clip, float pitch) {
  // Pitch is rounded to hundredths, so 1.004 shares the copy made for 1.00.
  const int hundredths = static_cast<int>(std::lround(pitch * 100));
  auto key = std::make_pair(clip, hundredths);
  if (auto it = sounds_.find(key); it != sounds_.end()) return it->second.chunk.get();
  const ClipRecipe* recipe = clips_.Find(clip);
  if (!recipe) return nullptr;
  Sound& s = sounds_[key];
  s.samples = RenderClip(*recipe, static_cast<float>(hundredths) / 100.0f, rate_, channels_);
  if (s.samples.empty()) return nullptr;
  // The mixer plays straight from s.samples without copying, so the vector must stay unchanged
  // while the chunk lives. Map entries do not move when others are added.
  s.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.samples.data()),
                                  static_cast<Uint32>(s.samples.size() * sizeof(Sint16))));
  return s.chunk.get();
}

int MixerAudio::Channel(int voice) const {
  auto it = channelOfVoice_.find(voice);
  // A channel that finished may have been given to a newer voice since.
  if (it == channelOfVoice_.end() || voiceOnChannel_[static_cast<std::size_t>(it->second)] != voice) return -1;
  return it->second;
}

int MixerAudio::Play(const std::string& clip, float volume, float pitch, bool loop) {
  const int voice = reporter_.Play(clip, volume, pitch, loop);
  Mix_Chunk* chunk = voice ? Chunk(clip, pitch) : nullptr;
  if (!chunk) return voice;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) return voice;  // every channel busy: this one goes unheard
  Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  // If voice 5 ended on channel 2 and voice 9 now gets that channel, the entry for 5 goes, so the
  // map holds at most one voice per channel.
  std::erase_if(channelOfVoice_, [&](const auto& kv) { return kv.second == channel; });
  channelOfVoice_[voice] = channel;
  voiceOnChannel_[static_cast<std::size_t>(channel)] = voice;
  return voice;
}

void MixerAudio::Stop(int voice) {
  reporter_.Stop(voice);
  if (const int ch = Channel(voice); ch >= 0) Mix_HaltChannel(ch);
  channelOfVoice_.erase(voice);
}

void MixerAudio::SetVolume(int voice, float volume) {
  reporter_.SetVolume(voice, volume);
  if (const int ch = Channel(voice); ch >= 0)
    Mix_Volume(ch, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace eng::desktop
