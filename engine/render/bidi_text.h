#pragma once
/// Right-to-left text (Hebrew, Arabic) is kept in reading order everywhere and
/// turned into the order its letters appear on screen only when a line is
/// drawn: GNU FriBidi applies the Unicode bidirectional algorithm (numbers and
/// left-to-right words kept readable inside a right-to-left line, brackets
/// mirrored) and joins Arabic letters into their contextual forms.
///
/// A line with any Hebrew or Arabic letter reads right to left as a whole, even
/// when it starts with a key name or a number ("Enter מאשר", "C, J | שלט: X"):
/// such lines are translations, or rows built from them, and a reader of the
/// language starts them at the right.

#include <string>
#include <string_view>

namespace ek {

/// One line of UTF-8 text in visual order, left to right; a line without
/// right-to-left letters comes back unchanged.
std::string visualOrder(std::string_view line);

/// Whether `line` reads right to left: it holds a letter of Hebrew, Arabic or
/// another right-to-left script (a line of Latin letters, digits and
/// punctuation only reads left to right).
bool readsRightToLeft(std::string_view line);

}  // namespace ek
