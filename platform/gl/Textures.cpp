/*
 * Paints a 64 by 64 grey pattern from the hash of a texture's name, uploads it with mipmaps and
 * keeps it in the bank. Only the first request for a name paints; later ones return the stored id
 * without touching GL, so callers can't count on the texture being bound.
 */
#include "platform/gl/Textures.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace eng::gl {

namespace {
constexpr int kSize = 64;

// Brightness 0.7..1 of a texel for one of a few patterns picked by the name.
float Pattern(std::size_t hash, int x, int y) {
  // The lowest two bits pick the pattern and higher ones the cell count, 2 to 7. With 3 cells,
  // texel 40 falls in cell 40 * 3 / 64 = 1.
  const int cells = 2 + static_cast<int>((hash >> 8) % 6);
  const int cx = x * cells / kSize, cy = y * cells / kSize;
  switch (hash % 4) {
    case 0:  // checks
      return (cx + cy) % 2 ? 1.0f : 0.8f;
    case 1:  // stripes
      return cy % 2 ? 1.0f : 0.75f;
    case 2: {  // spots
      // Offset from the cell's centre, as a share of the cell; the spot's radius is about 0.28.
      const float fx = static_cast<float>(x * cells % kSize) / kSize - 0.5f;
      const float fy = static_cast<float>(y * cells % kSize) / kSize - 0.5f;
      return fx * fx + fy * fy < 0.08f ? 0.72f : 1.0f;
    }
    default:  // soft waves
      return 0.85f + 0.15f * std::sin(static_cast<float>(x + y) * 6.2831853f * static_cast<float>(cells) / kSize);
  }
}
}  // namespace

GLuint TextureBank::Get(const std::string& name) {
  auto it = textures_.find(name);
  if (it != textures_.end()) return it->second.get();
  const std::size_t hash = std::hash<std::string>{}(name);
  std::vector<std::uint8_t> texels(kSize * kSize * 4);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const auto v = static_cast<std::uint8_t>(255.0f * Pattern(hash, x, y));
      const auto at = static_cast<std::size_t>((y * kSize + x) * 4);
      texels[at] = texels[at + 1] = texels[at + 2] = v;
      texels[at + 3] = 255;
    }
  GlTexture t = MakeTexture();
  glBindTexture(GL_TEXTURE_2D, t.get());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Read first, because the move below hands the texture over to the map.
  const GLuint id = t.get();
  textures_.emplace(name, std::move(t));
  return id;
}

}  // namespace eng::gl
