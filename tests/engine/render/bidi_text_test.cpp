// Right-to-left lines come out in the order their letters are drawn, left to
// right.

#include "engine/render/bidi_text.h"

#include <gtest/gtest.h>

namespace {

TEST(BidiTextTest, RightToLeftLinesComeOutInVisualOrder) {
  struct Case {
    const char* name;
    const char* logical;
    const char* visual;
  } cases[] = {
      {"left to right stays", "New Game", "New Game"},
      {"accents stay", "¿Quieres salir?", "¿Quieres salir?"},
      {"Hebrew is reversed", "שלום עולם", "םלוע םולש"},
      {"a number keeps its digits in order", "חריץ 12", "12 ץירח"},
      {"a Latin word inside stays readable", "לחץ Enter עכשיו", "וישכע Enter ץחל"},
      {"the question mark ends the sentence on the left", "לצאת?", "?תאצל"},
      {"brackets are mirrored", "(אין)", "(ןיא)"},
      {"an empty line", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ek::visualOrder(c.logical), c.visual) << c.name;
}

TEST(BidiTextTest, ArabicLettersAreJoinedAndReversed) {
  // "سلام": seen from the left, an isolated meem, the lam-alef ligature, an
  // initial seen.
  EXPECT_EQ(ek::visualOrder("سلام"), "\uFEE1\uFEFC\uFEB3");
}

}  // namespace
