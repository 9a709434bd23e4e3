/*
 * Renders strings to GL textures and reuses them across frames. Get strips the fillers, looks the
 * text and its settings up in the cache, and on a miss has SDL_ttf draw the lines and uploads the
 * pixels. Right-to-left text that needs wrapping first goes through the helpers here, which break
 * it from its visual end. Get stamps labels with the frame counter that EndFrame advances, so
 * EndFrame belongs once in each frame. Get needs a current GL context.
 */
#include "platform/desktop/TextCache.h"

#include <memory>
#include <vector>

namespace eng::desktop {

namespace {
// Two seconds at 60 frames per second. A label last used in frame 10 is still kept at frame 130
// and dropped at 131.
constexpr std::uint64_t kKeepFrames = 120;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

int WrapAlign(TextAlign a) {
  switch (a) {
    case TextAlign::Left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}
}  // namespace

std::string DropFillers(const std::string& text) {
  // The UTF-8 form of U+FEFF. Its lead byte cannot occur as a continuation byte, so in valid text
  // a match never starts inside another character.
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
// The code point starting at `i`, and the index after it.
char32_t DecodeAt(const std::string& t, std::size_t& i) {
  const auto b = static_cast<unsigned char>(t[i]);
  // The lead byte tells how many continuation bytes follow, each adding six bits. For D7 90, extra
  // is 1 and cp starts as 0x17; then 0x17 << 6 | 0x10 gives 0x5D0, the Hebrew letter alef.
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  char32_t cp = extra == 3 ? b & 0x07 : extra == 2 ? b & 0x0F : extra == 1 ? b & 0x1F : b;
  ++i;
  // The size check keeps a character cut off at the end from reading past the text. The index has
  // already moved by one, so the caller's loop always advances.
  for (; extra > 0 && i < t.size(); --extra, ++i) cp = (cp << 6) | (static_cast<unsigned char>(t[i]) & 0x3F);
  return cp;
}

// There is always at least one part, and neighbouring separators give an empty one between them.
// That is how blank lines survive wrapping.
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

// Fills each line greedily. If two words fit, "c b a" takes a, then grows to "b a"; c no longer
// fits, so the result is "b a" above "c".
std::string WrapOneLine(const std::string& visual, const std::function<bool(const std::string&)>& fits) {
  std::vector<std::string> words = SplitOn(visual, ' ');
  std::vector<std::string> lines;
  std::string line;
  // From the visual end: that is where the sentence begins.
  for (auto it = words.rbegin(); it != words.rend(); ++it) {
    const std::string candidate = line.empty() ? *it : *it + " " + line;
    // An empty line accepts any word, so one that is too wide by itself still gets a line of its
    // own.
    if (!line.empty() && !fits(candidate)) {
      lines.push_back(line);
      line = *it;
    } else {
      line = candidate;
    }
  }
  lines.push_back(line);
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
  return out;
}
}  // namespace

bool HasRightToLeftLetters(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const char32_t cp = DecodeAt(text, i);
    // The last two ranges hold presentation forms, which shaped text uses. Ending at U+FEFC keeps
    // the U+FEFF filler from counting as a letter.
    if ((cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFC)) return true;
  }
  return false;
}

std::string WrapVisualRightToLeft(const std::string& visual, const std::function<bool(const std::string&)>& fits) {
  std::string out;
  const auto paragraphs = SplitOn(visual, '\n');
  for (std::size_t i = 0; i < paragraphs.size(); ++i) out += (i ? "\n" : "") + WrapOneLine(paragraphs[i], fits);
  return out;
}

std::unique_ptr<TextCache> TextCache::Open(const FontFiles& files, std::string& error) {
  std::unique_ptr<TextCache> cache(new TextCache());
  if (TTF_Init() != 0) {
    error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return nullptr;
  }
  // Set before the fonts are opened, so that a failure there still leads the destructor to call
  // TTF_Quit.
  cache->ttfStarted_ = true;
  cache->regular_.reset(TTF_OpenFont(files.regular.c_str(), 16));
  cache->bold_.reset(TTF_OpenFont(files.bold.c_str(), 16));
  for (const auto& [font, path] :
       {std::pair{cache->regular_.get(), files.regular}, std::pair{cache->bold_.get(), files.bold}}) {
    if (!font) {
      error = "cannot open font " + path + ": " + TTF_GetError() + " (install fonts-dejavu-core)";
      return nullptr;
    }
  }
  return cache;
}

// Fonts must be closed while SDL_ttf is still running. Left to member destruction, they would be
// closed after TTF_Quit.
TextCache::~TextCache() {
  labels_.clear();
  regular_.reset();
  bold_.reset();
  if (ttfStarted_) TTF_Quit();
}

// The pointer stays good until EndFrame drops the label, since growth of an unordered_map does not
// move its elements.
const TextCache::Label* TextCache::Get(const std::string& raw, int pixelSize, bool bold, int wrapWidth,
                                       TextAlign align) {
  const std::string text = DropFillers(raw);
  if (text.empty() || pixelSize <= 0) return nullptr;
  // The separator keeps digits in the text apart from the size: "Lap 1" at 24 and "Lap 12" at 4
  // would otherwise both begin "Lap 124".
  const std::string key = text + '\x1f' + std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth) +
                          static_cast<char>('0' + static_cast<int>(align));
  if (auto it = labels_.find(key); it != labels_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  TTF_Font* font = bold ? bold_.get() : regular_.get();
  // Labels of one weight share this font, so size and alignment are set again before measuring and
  // drawing.
  if (TTF_SetFontSize(font, pixelSize) != 0) return nullptr;
  TTF_SetFontWrappedAlign(font, WrapAlign(align));
  // SDL_ttf wraps left to right, which would put the start of a
  // right-to-left sentence on its last line: break those lines ourselves.
  std::string lines = text;
  Uint32 ttfWrap = static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0);
  if (wrapWidth > 0 && HasRightToLeftLetters(text)) {
    lines = WrapVisualRightToLeft(text, [&](const std::string& line) {
      int w = 0, h = 0;
      // A failed measurement counts as too wide.
      return TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0 && w <= wrapWidth;
    });
    ttfWrap = 0;  // only our own line breaks
  }
  Surface drawn(TTF_RenderUTF8_Blended_Wrapped(font, lines.c_str(), SDL_Color{255, 255, 255, 255}, ttfWrap));
  if (!drawn) return nullptr;
  // Byte order R, G, B, A in memory, as GL_RGBA reads it.
  Surface rgba(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ABGR8888, 0));
  if (!rgba) return nullptr;

  Label label;
  label.texture = MakeTexture();
  label.width = rgba->w;
  label.height = rgba->h;
  label.lastUsed = frame_;
  glBindTexture(GL_TEXTURE_2D, label.texture.get());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // SDL may pad its rows, and GL counts row length in pixels: a pitch of 416 bytes means 104
  // pixels, even if the label is 101 wide.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  // This setting outlives the call; left in place, it would skew later uploads that expect tightly
  // packed rows.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // No mipmaps are made, and GL's default minifying filter would need them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return &(labels_[key] = std::move(label));
}

void TextCache::EndFrame() {
  ++frame_;
  std::erase_if(labels_, [&](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
}

}  // namespace eng::desktop
