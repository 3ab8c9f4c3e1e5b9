#pragma once
/// Right-to-left text (Hebrew, Arabic) is kept in reading order everywhere and
/// turned into the order its letters appear on screen only when a line is
/// drawn: GNU FriBidi applies the Unicode bidirectional algorithm (the
/// paragraph's direction taken from its first strong letter, numbers and
/// left-to-right words kept readable inside it, brackets mirrored) and joins
/// Arabic letters into their contextual forms.

#include <string>
#include <string_view>

namespace ek {

/// One line of UTF-8 text in visual order, left to right; a line without
/// right-to-left letters comes back unchanged.
std::string visualOrder(std::string_view line);

}  // namespace ek
