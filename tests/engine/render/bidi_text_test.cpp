// Right-to-left lines come out in the order their letters are drawn, left to
// right.

#include "engine/render/bidi_text.h"

#include <gtest/gtest.h>

namespace {

// The visual column holds the characters in the order they are drawn, first one leftmost, so an
// editor that reorders Hebrew on screen may show a row differently from its bytes. For "חריץ 12"
// the result starts with "12 " and then has the Hebrew letters last to first.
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
      {"a line that starts with a key name still reads from the right", "Enter מאשר", "רשאמ Enter"},
      {"a row built from names and a translation", "C, J   |   שלט: X", "X :טלש   |   C, J"},
      {"an empty line", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ek::visualOrder(c.logical), c.visual) << c.name;
}

TEST(BidiTextTest, ALineReadsRightToLeftWhenItHoldsAHebrewOrArabicLetter) {
  EXPECT_TRUE(ek::readsRightToLeft("משחק חדש"));
  EXPECT_TRUE(ek::readsRightToLeft("لعبة جديدة"));
  // One Hebrew word is enough, even when the line opens with Latin key names. Digits and
  // punctuation alone do not make a line right to left.
  EXPECT_TRUE(ek::readsRightToLeft("Esc, P   |   שלט: Start"));
  EXPECT_FALSE(ek::readsRightToLeft("Space, Z   |   pad: A"));
  EXPECT_FALSE(ek::readsRightToLeft("150"));
  EXPECT_FALSE(ek::readsRightToLeft("¿Quieres salir?"));
  EXPECT_FALSE(ek::readsRightToLeft(""));
}

// Four letters become three glyphs, because lam and alef fuse. Alef does not connect to the letter
// after it, so meem stays isolated.
TEST(BidiTextTest, ArabicLettersAreJoinedAndReversed) {
  // "سلام": seen from the left, an isolated meem, the lam-alef ligature, an
  // initial seen.
  EXPECT_EQ(ek::visualOrder("سلام"), "\uFEE1\uFEFC\uFEB3");
}

}  // namespace
