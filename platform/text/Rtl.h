// Right-to-left text for display. Text is stored and looked up in logical
// order (the order it is typed and read); the renderer draws code points
// left to right. Fix turns logical Arabic text into what the renderer must
// draw: each letter in its joined form (isolated, initial, medial, final,
// lam-alef ligatures) from the Arabic presentation-form blocks, and the
// runs reordered into visual order, with numbers and Latin words kept
// left to right inside the right-to-left line. Lines ("\n") are fixed one
// by one, since visual order is a per-line matter.
#pragma once

#include <string>
#include <vector>

namespace eng::Rtl {

// UTF-8 in (logical order), UTF-8 out (display order).
std::string Fix(const std::string& logical);

// The text split into its code points, each as a UTF-8 string; used to
// type text in letter by letter. Invalid bytes are dropped.
std::vector<std::string> Letters(const std::string& text);

}  // namespace eng::Rtl
