// The game's sounds have no files: each clip is a recipe (ClipCatalog.h)
// synthesised to PCM here. The desktop's mixer and the web's Web Audio
// both play what this renders, so a clip sounds the same everywhere.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/ClipCatalog.h"

namespace eng {

// A recipe as 16-bit samples at `rate`, `channels` interleaved; `pitch`
// raises the tone and shortens the clip alike.
std::vector<std::int16_t> RenderClip(const ClipRecipe& recipe, float pitch, int rate, int channels);

}  // namespace eng
