/*
 * Turns strings and icon glyphs into white textures and reuses them while they stay in use. A
 * request is reduced to a key and looked up; on a miss the text is wrapped if a width is given,
 * rasterised, uploaded and stored. Text and icons share one map and one frame counter. A hit
 * stamps the label with the current frame, and EndFrame advances the counter and drops labels
 * whose stamp is too old. Making a label needs a current GL context and leaves its texture bound.
 */
#include "platform/gl/TextCache.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace eng::gl {

namespace {
constexpr std::uint64_t kKeepFrames = 120;
}  // namespace

std::string DropFillers(const std::string& text) {
  static const std::string kFiller = "\xEF\xBB\xBF";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, kFiller.size(), kFiller) == 0) {
      i += kFiller.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

namespace {
// n separators give n + 1 parts, empty ones included, so blank lines and double spaces survive; an
// empty text gives one empty part.
std::vector<std::string> SplitOn(const std::string& text, char sep) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == sep)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

// Fills lines word by word in reading order; `rightToLeft` reads the
// words from the visual end and puts each next word on the left.
std::string WrapOneLine(const std::string& paragraph, const std::function<bool(const std::string&)>& fits,
                        bool rightToLeft) {
  std::vector<std::string> words = SplitOn(paragraph, ' ');
  if (rightToLeft) std::reverse(words.begin(), words.end());
  std::vector<std::string> lines;
  std::string line;
  // If seven characters fit, "one two three" becomes "one two" above "three"; read from the right
  // it becomes "three" above "one two".
  for (const auto& word : words) {
    const std::string candidate = line.empty() ? word : rightToLeft ? word + " " + line : line + " " + word;
    // An empty line takes any word, however wide, so an overlong word never pushes a blank line
    // ahead of itself.
    if (!line.empty() && !fits(candidate)) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
  }
  lines.push_back(line);
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
  return out;
}

std::string WrapParagraphs(const std::string& text, const std::function<bool(const std::string&)>& fits,
                           bool rightToLeft) {
  std::string out;
  const auto paragraphs = SplitOn(text, '\n');
  for (std::size_t i = 0; i < paragraphs.size(); ++i)
    out += (i ? "\n" : "") + WrapOneLine(paragraphs[i], fits, rightToLeft);
  return out;
}
}  // namespace

bool HasRightToLeftLetters(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const char32_t cp = NextCodePoint(text, i);
    // The last range stops short of U+FEFF, so a filler alone does not mark text as right-to-left.
    if ((cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFC)) return true;
  }
  return false;
}

std::string WrapVisualRightToLeft(const std::string& visual, const std::function<bool(const std::string&)>& fits) {
  return WrapParagraphs(visual, fits, true);
}

std::string WrapLeftToRight(const std::string& text, const std::function<bool(const std::string&)>& fits) {
  return WrapParagraphs(text, fits, false);
}

std::unique_ptr<TextCache> TextCache::Open(const FontFiles& files, std::string& error) {
  std::unique_ptr<TextCache> cache(new TextCache());
  cache->regular_ = Typeface::Load(files.regular, error);
  // Bold is tried only after regular has loaded, so the one check below covers both files and
  // `error` keeps the first failure.
  if (cache->regular_) cache->bold_ = Typeface::Load(files.bold, error);
  if (!cache->bold_) {
    error += " (install fonts-dejavu-core)";
    return nullptr;
  }
  cache->icons_ = Typeface::Load(files.icons, error);
  if (!cache->icons_) {
    error += " (install fonts-font-awesome)";
    return nullptr;
  }
  return cache;
}

const TextCache::Label* TextCache::Get(const std::string& raw, int pixelSize, bool bold, int wrapWidth,
                                       TextAlign align) {
  const std::string text = DropFillers(raw);
  if (text.empty() || pixelSize <= 0) return nullptr;
  // "Hi" at 24 pixels, bold, wrapped at 300 and centred has "24b3001" after the separator.
  // Whatever changes the pixels must be part of the key.
  const std::string key = text + '\x1f' + std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth) +
                          static_cast<char>('0' + static_cast<int>(align));
  if (auto it = labels_.find(key); it != labels_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  const Typeface& face = bold ? *bold_ : *regular_;
  std::string lines = text;
  if (wrapWidth > 0) {
    // A right-to-left sentence starts at the right of its visual string,
    // so its first words go on the first line.
    const auto fits = [&](const std::string& line) { return face.Width(line, pixelSize) <= wrapWidth; };
    lines = HasRightToLeftLetters(text) ? WrapVisualRightToLeft(text, fits) : WrapLeftToRight(text, fits);
  }
  return Make(face, key, lines, pixelSize, align);
}

const TextCache::Label* TextCache::Icon(const std::string& glyph, int pixelSize) {
  if (glyph.empty() || pixelSize <= 0) return nullptr;
  // A different separator from the one in Get keeps an icon apart from a text label with the same
  // characters.
  const std::string key = glyph + '\x1e' + std::to_string(pixelSize);
  if (auto it = labels_.find(key); it != labels_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  return Make(*icons_, key, glyph, pixelSize, TextAlign::Center);
}

const TextCache::Label* TextCache::Make(const Typeface& face, const std::string& key, const std::string& lines,
                                        int pixelSize, TextAlign align) {
  const Typeface::Bitmap drawn = face.Draw(SplitOn(lines, '\n'), pixelSize, align);
  // Text made of line breaks alone has no width and ends here, with nothing stored.
  if (drawn.coverage.empty()) return nullptr;
  // White, with the coverage as alpha: the UI shader tints it.
  std::vector<std::uint8_t> rgba(drawn.coverage.size() * 4, 255);
  for (std::size_t i = 0; i < drawn.coverage.size(); ++i) rgba[i * 4 + 3] = drawn.coverage[i];

  Label label;
  label.texture = MakeTexture();
  label.width = drawn.width;
  label.height = drawn.height;
  label.lastUsed = frame_;
  glBindTexture(GL_TEXTURE_2D, label.texture.get());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, drawn.width, drawn.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // No mipmaps are uploaded, and GL's default minifying filter would need them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The map keeps its elements in place when it grows, so the pointer holds until EndFrame drops
  // the label.
  return &(labels_[key] = std::move(label));
}

void TextCache::EndFrame() {
  ++frame_;
  // A label last used in frame 10 goes when the counter reaches 131, so a pointer kept without
  // asking again goes stale.
  std::erase_if(labels_, [&](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
}

}  // namespace eng::gl
