/*
 * Keeps a table of sounding voices and emits an event for each request that changes something.
 * Play files a voice under a new id; Stop, SetVolume and Update work on that entry, and Update
 * removes one-shots whose time is up.
 */
#include "platform/headless/HeadlessDevices.h"

#include "platform/util/Events.h"

namespace eng {

const char* HapticLevelName(HapticLevel level) {
  switch (level) {
    case HapticLevel::Light:
      return "light";
    case HapticLevel::Medium:
      return "medium";
    case HapticLevel::Heavy:
      return "heavy";
  }
  return "light";
}

float HeadlessAudio::ClipLength(const std::string& clip) const {
  const ClipRecipe* r = clips_.Find(clip);
  return r ? r->length : 0;
}

int HeadlessAudio::Play(const std::string& clip, float volume, float pitch, bool loop) {
  // Ids count up from 1, so 0 can stand for no voice.
  if (clip.empty()) return 0;
  const int id = next_++;
  // A 2 s clip at pitch 2 lasts 1 s; the floor keeps a zero or negative pitch out of the division.
  // A clip the catalog lacks has length 0 and ends at the next Update.
  const double len = ClipLength(clip) / (pitch > 0.01f ? pitch : 0.01f);
  voices_[id] = Voice{clip, volume, loop, len};
  if (loop)
    events_.Emit("track", {{"name", clip}, {"state", "start"}, {"volume", volume}});
  else
    events_.Emit("clip", {{"name", clip}, {"volume", volume}});
  return id;
}

void HeadlessAudio::Stop(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (it->second.loop) events_.Emit("track", {{"name", it->second.clip}, {"state", "stop"}});
  voices_.erase(it);
}

void HeadlessAudio::SetVolume(int voice, float volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.volume == volume) return;
  it->second.volume = volume;
  events_.Emit("volume", {{"name", it->second.clip}, {"volume", volume}});
}

void HeadlessAudio::SetPitch(int, float) {}

void HeadlessAudio::Update(double realDt) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    // Loops skip the countdown and stay until Stop.
    if (!v.loop && (v.left -= realDt) <= 0)
      it = voices_.erase(it);
    else
      ++it;
  }
}

void HeadlessHaptics::Pulse(HapticLevel level) { events_.Emit("haptic", {{"level", HapticLevelName(level)}}); }

}  // namespace eng
