#include "engine/render/bidi_text.h"

#include <fribidi.h>

#include <vector>

namespace ek {

namespace {
// Below the Hebrew block every letter is written left to right.
constexpr unsigned char kFirstRightToLeftLead = 0xD6;  // UTF-8 lead byte of U+0590
constexpr FriBidiChar kLigaturePlaceholder = 0xFEFF;

bool mayHoldRightToLeft(std::string_view line) {
  for (char c : line)
    if (static_cast<unsigned char>(c) >= kFirstRightToLeftLead) return true;
  return false;
}
}  // namespace

std::string visualOrder(std::string_view line) {
  if (!mayHoldRightToLeft(line)) return std::string(line);
  const auto length = static_cast<FriBidiStrIndex>(line.size());
  std::vector<FriBidiChar> logical(line.size() + 1);
  FriBidiStrIndex count = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, line.data(), length, logical.data());
  std::vector<FriBidiChar> visual(static_cast<std::size_t>(count) + 1);
  FriBidiParType direction = FRIBIDI_PAR_ON;
  if (count == 0 || !fribidi_log2vis(logical.data(), count, &direction, visual.data(), nullptr, nullptr, nullptr))
    return std::string(line);
  // A joined lam-alef leaves a zero-width no-break space where its second
  // letter was.
  visual.resize(static_cast<std::size_t>(count));
  std::erase(visual, kLigaturePlaceholder);
  count = static_cast<FriBidiStrIndex>(visual.size());
  std::string out(static_cast<std::size_t>(count) * 4 + 1, '\0');
  FriBidiStrIndex bytes = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, visual.data(), count, out.data());
  out.resize(static_cast<std::size_t>(bytes));
  return out;
}

}  // namespace ek
