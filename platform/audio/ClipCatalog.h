// The sound data the game ships: each clip is a short synthesised sound,
// described by a recipe, so no audio files need to be shipped. The headless
// back end only needs the lengths; the desktop back end renders the
// recipes to PCM once at start.
#pragma once

#include <map>
#include <string>

namespace eng {

enum class Wave { Sine, Square, Triangle, Noise };

struct ClipRecipe {
  float length = 0.3f;  // seconds
  float startHz = 440;  // pitch at the start of the clip
  float endHz = 440;    // pitch glides linearly to this
  Wave wave = Wave::Sine;
  float attack = 0.01f;  // seconds of fade in
  float release = 0.1f;  // seconds of fade out
  float tremoloHz = 0;   // > 0: amplitude wobble (music loops)
};

class ClipCatalog {
 public:
  void Add(const std::string& name, ClipRecipe r) { clips_[name] = r; }
  const ClipRecipe* Find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
  }
  const std::map<std::string, ClipRecipe>& all() const { return clips_; }

 private:
  std::map<std::string, ClipRecipe> clips_;
};

}  // namespace eng
