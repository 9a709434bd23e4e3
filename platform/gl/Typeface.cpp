/*
 * Reads a font file, measures lines and draws them into a coverage bitmap. Load keeps the file's
 * bytes in Face, which the other methods only read. Width and Draw turn text into glyph indices
 * and pen positions through the same helpers, so a line measured for wrapping takes the same room
 * when drawn. Draw sizes the bitmap first, then rasterises glyph by glyph and merges the results.
 */
#include "platform/gl/Typeface.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC  // private to this file: the desktop's libstb carries its own copy
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>

#include "platform/util/Files.h"

namespace eng::gl {

// The first byte tells how many follow: E2 82 AC gives 2, then 0x82, then 0x20AC. `i` must be
// inside the text and moves by at least one, so callers' loops end; a sequence cut off by the end
// of the text gives what was read so far.
char32_t NextCodePoint(const std::string& t, std::size_t& i) {
  const auto b = static_cast<unsigned char>(t[i]);
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  char32_t cp = extra == 3 ? b & 0x07 : extra == 2 ? b & 0x0F : extra == 1 ? b & 0x1F : b;
  ++i;
  for (; extra > 0 && i < t.size(); --extra, ++i) cp = (cp << 6) | (static_cast<unsigned char>(t[i]) & 0x3F);
  return cp;
}

namespace {
constexpr std::size_t kMaxFontBytes = std::size_t{16} * 1024 * 1024;

// Characters the font lacks become glyph 0, its missing-glyph picture.
std::vector<int> GlyphsOf(const stbtt_fontinfo& info, const std::string& line) {
  std::vector<int> glyphs;
  for (std::size_t i = 0; i < line.size();)
    glyphs.push_back(stbtt_FindGlyphIndex(&info, static_cast<int>(NextCodePoint(line, i))));
  return glyphs;
}
}  // namespace

// `info` points into `data`, so the bytes must stay put and unchanged after stbtt_InitFont. Face
// lives on the heap and only its pointer is moved.
struct Typeface::Face {
  std::string data;  // stb_truetype reads the font in place
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, lineGap = 0;

  float Scale(int pixelSize) const { return stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize)); }

  // The pen position after each glyph, starting at 0, in pixels.
  std::vector<float> PenPositions(const std::vector<int>& glyphs, float scale) const {
    // Holds one entry more than there are glyphs, so back() is the line's width and exists even
    // for an empty line. Advances 500 and 600 with kerning -50 at scale 0.02 give 0, 9 and 21.
    std::vector<float> pens{0};
    float pen = 0;
    for (std::size_t g = 0; g < glyphs.size(); ++g) {
      int advance = 0, bearing = 0;
      stbtt_GetGlyphHMetrics(&info, glyphs[g], &advance, &bearing);
      pen += scale * static_cast<float>(advance);
      if (g + 1 < glyphs.size())
        pen += scale * static_cast<float>(stbtt_GetGlyphKernAdvance(&info, glyphs[g], glyphs[g + 1]));
      pens.push_back(pen);
    }
    return pens;
  }
};

std::unique_ptr<Typeface> Typeface::Load(const std::string& path, std::string& error) {
  auto face = std::make_unique<Face>();
  std::string why;
  auto bytes = ReadFileCapped(path, kMaxFontBytes, why);
  if (!bytes) {
    error = "cannot open font " + path + ": " + why;
    return nullptr;
  }
  face->data = std::move(*bytes);
  const auto* raw = reinterpret_cast<const unsigned char*>(face->data.data());
  const int offset = stbtt_GetFontOffsetForIndex(raw, 0);
  if (offset < 0 || !stbtt_InitFont(&face->info, raw, offset)) {
    error = "cannot open font " + path + ": not a TrueType font";
    return nullptr;
  }
  stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
  return std::unique_ptr<Typeface>(new Typeface(std::move(face)));
}

Typeface::Typeface(std::unique_ptr<Face> face) : face_(std::move(face)) {}
// Defined here, where Face is complete, because unique_ptr needs the full type to delete it.
Typeface::~Typeface() = default;

int Typeface::Width(const std::string& line, int pixelSize) const {
  const auto pens = face_->PenPositions(GlyphsOf(face_->info, line), face_->Scale(pixelSize));
  return static_cast<int>(std::ceil(pens.back()));
}

int Typeface::LineHeight(int pixelSize) const {
  const float scale = face_->Scale(pixelSize);
  // Descent is negative below the baseline, so subtracting it adds: 800, -200 and a gap of 90 at
  // scale 0.02 give 21.8, rounded up to 22.
  return static_cast<int>(std::ceil(scale * static_cast<float>(face_->ascent - face_->descent + face_->lineGap)));
}

Typeface::Bitmap Typeface::Draw(const std::vector<std::string>& lines, int pixelSize, TextAlign align) const {
  const float scale = face_->Scale(pixelSize);
  const int lineHeight = LineHeight(pixelSize);
  const float baseline = scale * static_cast<float>(face_->ascent);
  Bitmap bitmap;
  for (const auto& line : lines) bitmap.width = std::max(bitmap.width, Width(line, pixelSize));
  bitmap.height = lineHeight * static_cast<int>(lines.size());
  if (bitmap.width <= 0 || bitmap.height <= 0) return {};
  bitmap.coverage.assign(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height), 0);

  std::vector<unsigned char> glyphPixels;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const auto glyphs = GlyphsOf(face_->info, lines[l]);
    const auto pens = face_->PenPositions(glyphs, scale);
    const float spare = static_cast<float>(bitmap.width) - pens.back();
    // Centring starts on a whole pixel: a 40.5 pixel line in a 101 pixel bitmap has 60.5 to spare
    // and starts at 30.
    const float start = align == TextAlign::Left ? 0 : align == TextAlign::Right ? spare : std::floor(spare / 2);
    const float y = static_cast<float>(l) * static_cast<float>(lineHeight) + baseline;
    for (std::size_t g = 0; g < glyphs.size(); ++g) {
      const float x = start + pens[g];
      // The rasteriser gets the fraction of the pen position and `left` and `top` add the whole
      // part, so letter spacing is not rounded to pixels.
      const float shiftX = x - std::floor(x), shiftY = y - std::floor(y);
      int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      stbtt_GetGlyphBitmapBoxSubpixel(&face_->info, glyphs[g], scale, scale, shiftX, shiftY, &x0, &y0, &x1, &y1);
      const int w = x1 - x0, h = y1 - y0;
      // A space has an advance but no outline to draw.
      if (w <= 0 || h <= 0) continue;
      glyphPixels.assign(static_cast<std::size_t>(w * h), 0);
      stbtt_MakeGlyphBitmapSubpixel(&face_->info, glyphPixels.data(), w, h, w, scale, scale, shiftX, shiftY, glyphs[g]);
      // Neighbouring glyphs may overlap by a pixel: keep the stronger coverage.
      const int left = static_cast<int>(std::floor(x)) + x0, top = static_cast<int>(std::floor(y)) + y0;
      for (int row = 0; row < h; ++row) {
        const int by = top + row;
        if (by < 0 || by >= bitmap.height) continue;
        for (int col = 0; col < w; ++col) {
          const int bx = left + col;
          if (bx < 0 || bx >= bitmap.width) continue;
          auto& dst = bitmap.coverage[static_cast<std::size_t>(by * bitmap.width + bx)];
          dst = std::max(dst, glyphPixels[static_cast<std::size_t>(row * w + col)]);
        }
      }
    }
  }
  return bitmap;
}

}  // namespace eng::gl
