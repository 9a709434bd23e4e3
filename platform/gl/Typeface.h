// One font face rasterised by stb_truetype: measuring a line and drawing
// lines of text into a coverage bitmap. The desktop and the web draw every
// label through it, so both lay text out the same way. Text arrives already
// shaped and in visual order (right-to-left runs as presentation forms), so
// glyphs are simply placed left to right.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng::gl {

enum class TextAlign { Left, Center, Right };

// The UTF-8 code point starting at byte `i`; moves `i` past it.
char32_t NextCodePoint(const std::string& text, std::size_t& i);

class Typeface {
 public:
  // Null when the file cannot be read or is no font, with the reason in `error`.
  static std::unique_ptr<Typeface> Load(const std::string& path, std::string& error);
  ~Typeface();
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;

  // The drawn width of one line, in pixels, at `pixelSize` pixels to the em.
  int Width(const std::string& line, int pixelSize) const;
  // The distance between two lines' baselines.
  int LineHeight(int pixelSize) const;

  struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;  // rows top to bottom, 0..255
  };
  // The lines one under another, each placed by `align` within the widest.
  Bitmap Draw(const std::vector<std::string>& lines, int pixelSize, TextAlign align) const;

 private:
  struct Face;
  explicit Typeface(std::unique_ptr<Face> face);
  std::unique_ptr<Face> face_;
};

}  // namespace eng::gl
