/*
 * Converts UTF-8 text from logical to display order with FriBidi. Fix cuts the text at newlines
 * and sends each line through Decode, FixLine and Encode, so direction and letter joining are
 * worked out within one line. Letters uses the same decoding and encoding but leaves order and
 * letter forms alone.
 */
#include "platform/text/Rtl.h"

#include <fribidi.h>

namespace eng::Rtl {

namespace {

std::u32string Decode(const std::string& utf8) {
  // A code point takes at least one byte, so the byte count bounds the result; only the first n
  // entries are kept.
  std::vector<FriBidiChar> buf(utf8.size() + 1);
  const FriBidiStrIndex n = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, utf8.data(),
                                                       static_cast<FriBidiStrIndex>(utf8.size()), buf.data());
  return std::u32string(buf.begin(), buf.begin() + n);
}

std::string Encode(const std::u32string& text) {
  if (text.empty()) return {};
  // At most four bytes a code point, plus the terminator FriBidi writes.
  std::string out(text.size() * 4 + 1, '\0');
  std::vector<FriBidiChar> in(text.begin(), text.end());
  const FriBidiStrIndex n =
      fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, in.data(), static_cast<FriBidiStrIndex>(in.size()), out.data());
  out.resize(static_cast<std::size_t>(n));
  return out;
}

std::u32string FixLine(const std::u32string& logical) {
  const auto len = static_cast<FriBidiStrIndex>(logical.size());
  if (len == 0) return logical;
  std::vector<FriBidiChar> str(logical.begin(), logical.end());
  std::vector<FriBidiCharType> types(str.size());
  std::vector<FriBidiBracketType> brackets(str.size());
  std::vector<FriBidiLevel> levels(str.size());
  std::vector<FriBidiJoiningType> joining(str.size());

  fribidi_get_bidi_types(str.data(), len, types.data());
  fribidi_get_bracket_types(str.data(), len, types.data(), brackets.data());
  // The line's base direction is right to left even when it starts with a Latin word.
  FriBidiParType base = FRIBIDI_PAR_RTL;
  // Zero means failure; the line then comes back unshaped and in logical order.
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &base, levels.data())) return logical;
  fribidi_get_joining_types(str.data(), len, joining.data());
  // Joining types become the letters' Arabic properties in place.
  fribidi_join_arabic(types.data(), len, levels.data(), joining.data());
  const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
  // Shaping must come before reordering: joining types and levels are indexed by logical position,
  // and the reorder below moves the characters of str in place.
  fribidi_shape(flags, levels.data(), len, joining.data(), str.data());
  if (!fribidi_reorder_line(flags, types.data(), len, 0, base, levels.data(), str.data(), nullptr)) return logical;

  // A ligature leaves a zero-width filler where its second letter was.
  std::u32string out;
  out.reserve(str.size());
  for (FriBidiChar c : str)
    if (c != FRIBIDI_CHAR_FILL) out.push_back(static_cast<char32_t>(c));
  return out;
}

}  // namespace

std::string Fix(const std::string& logical) {
  std::string out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t nl = logical.find('\n', start);
    // For the last line nl is npos, and substr clamps the huge count to the end. "ab\ncd" gives
    // "ab" from 0, then "cd" from 3.
    out += Encode(FixLine(Decode(logical.substr(start, nl - start))));
    if (nl == std::string::npos) break;
    out += '\n';
    start = nl + 1;
  }
  return out;
}

std::vector<std::string> Letters(const std::string& text) {
  std::vector<std::string> out;
  // Splits by code point, so a combining mark becomes an entry of its own.
  for (char32_t c : Decode(text)) out.push_back(Encode(std::u32string(1, c)));
  return out;
}

}  // namespace eng::Rtl
