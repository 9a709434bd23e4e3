// Text labels as textures, rasterised by `Typeface` and kept while they
// are in use. Right-to-left text arrives already shaped and in visual
// order, as presentation forms the font covers; only the U+FEFF fillers
// the shaper leaves behind are dropped here.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/gl/Gl.h"
#include "platform/gl/Typeface.h"

namespace eng::gl {

struct FontFiles {
  std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  // The interface's pictures (Font Awesome, fonts-font-awesome).
  std::string icons = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";
};

// `text` without the zero-width no-break spaces (U+FEFF).
std::string DropFillers(const std::string& text);

// Whether the text holds Hebrew or Arabic letters (logical or shaped).
bool HasRightToLeftLetters(const std::string& text);

// Breaks a right-to-left line that is already in visual order into lines
// no wider than `fits` allows. The reader starts at the right, so the
// first line takes the words at the end of the visual string; each line
// keeps its words in visual order.
std::string WrapVisualRightToLeft(const std::string& visual, const std::function<bool(const std::string&)>& fits);

// Breaks left-to-right text into lines that `fits` allows, at spaces; a
// word too long for any line stands alone on its own.
std::string WrapLeftToRight(const std::string& text, const std::function<bool(const std::string&)>& fits);

class TextCache {
 public:
  // Null when a font file cannot be opened, with the reason in `error`.
  static std::unique_ptr<TextCache> Open(const FontFiles& files, std::string& error);
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  struct Label {
    GlTexture texture;
    int width = 0, height = 0;
    std::uint64_t lastUsed = 0;
  };
  // The label drawn in white at `pixelSize`, wrapped at `wrapWidth` pixels
  // (0: only at line breaks); null for text with nothing to draw.
  const Label* Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, TextAlign align);
  // One picture of the icon font (a UTF-8 code point) at `pixelSize`.
  const Label* Icon(const std::string& glyph, int pixelSize);
  // Forgets labels not drawn for a while: counters and timers change their
  // text every frame and would otherwise pile up.
  void EndFrame();
  std::size_t size() const { return labels_.size(); }

 private:
  TextCache() = default;

  const Label* Make(const Typeface& face, const std::string& key, const std::string& lines, int pixelSize,
                    TextAlign align);

  std::unique_ptr<Typeface> regular_, bold_, icons_;
  std::unordered_map<std::string, Label> labels_;
  std::uint64_t frame_ = 0;
};

}  // namespace eng::gl
