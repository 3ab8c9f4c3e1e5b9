/*
 * Converts one line of UTF-8 from reading order to screen order with FriBidi. A cheap byte scan
 * lets lines that cannot hold right-to-left letters skip the library; the rest are decoded to code
 * points, classified, reordered and encoded again.
 */
#include "engine/render/bidi_text.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

namespace ek {

namespace {
// Below the Hebrew block every letter is written left to right.
constexpr unsigned char kFirstRightToLeftLead = 0xD6;  // UTF-8 lead byte of U+0590
constexpr FriBidiChar kLigaturePlaceholder = 0xFEFF;

// Continuation bytes lie below 0xD6, so only lead bytes can match. Later scripts and emoji match
// too, which merely sends them down the slower path.
bool mayHoldRightToLeft(std::string_view line) {
  for (char c : line)
    if (static_cast<unsigned char>(c) >= kFirstRightToLeftLead) return true;
  return false;
}

// A code point takes at least one byte, so the byte count is room enough before the trim.
std::vector<FriBidiChar> toUnicode(std::string_view line) {
  std::vector<FriBidiChar> text(line.size() + 1);
  FriBidiStrIndex count = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, line.data(),
                                                     static_cast<FriBidiStrIndex>(line.size()), text.data());
  text.resize(static_cast<std::size_t>(count));
  return text;
}
}  // namespace

bool readsRightToLeft(std::string_view line) {
  if (!mayHoldRightToLeft(line)) return false;
  std::vector<FriBidiChar> text = toUnicode(line);
  const auto count = static_cast<FriBidiStrIndex>(text.size());
  std::vector<FriBidiCharType> types(text.size());
  fribidi_get_bidi_types(text.data(), count, types.data());
  // Only letters count, so digits and punctuation never make a line read right to left.
  return std::any_of(types.begin(), types.end(),
                     [](FriBidiCharType type) { return FRIBIDI_IS_LETTER(type) && FRIBIDI_IS_RTL(type); });
}

std::string visualOrder(std::string_view line) {
  if (!mayHoldRightToLeft(line)) return std::string(line);
  std::vector<FriBidiChar> logical = toUnicode(line);
  auto count = static_cast<FriBidiStrIndex>(logical.size());
  std::vector<FriBidiChar> visual(static_cast<std::size_t>(count) + 1);
  // The direction is passed explicitly, so a line starting with a Latin word is still laid out
  // from the right if it holds a right-to-left letter.
  FriBidiParType direction = readsRightToLeft(line) ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  if (count == 0 || !fribidi_log2vis(logical.data(), count, &direction, visual.data(), nullptr, nullptr, nullptr))
    return std::string(line);
  // A joined lam-alef leaves a zero-width no-break space where its second
  // letter was.
  visual.resize(static_cast<std::size_t>(count));
  std::erase(visual, kLigaturePlaceholder);
  count = static_cast<FriBidiStrIndex>(visual.size());
  // UTF-8 needs at most four bytes per code point, plus one for the terminator.
  std::string out(static_cast<std::size_t>(count) * 4 + 1, '\0');
  FriBidiStrIndex bytes = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, visual.data(), count, out.data());
  out.resize(static_cast<std::size_t>(bytes));
  return out;
}

}  // namespace ek
