#pragma once
/// Typewriter text: a line appears one letter at a time, 0.03 s apart, with a
/// tick of the writing sound on every second letter (starting with the second).
/// Letters are whole UTF-8 characters, so accented and right-to-left letters
/// never show half written. The level screen waits for TypeOut directly; the
/// hero's bubble types its lines with it.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

class TextWriterUI : public ek::Component {
  EK_COMPONENT(TextWriterUI)

 public:
  /// Seconds between two letters.
  static constexpr float kLetterSeconds = 0.03f;
  /// A tick of the writing sound every this many letters.
  static constexpr int kLettersPerTick = 2;

  /// The text written into; the Text on the same object when not set.
  ek::Handle<ek::Text> textUI;
  std::string writeTextSfx;

  void declareFields(ek::Fields& f) override { f("textUI", textUI)("writeTextSfx", writeTextSfx); }

  void ClearText();
  /// Starts typing `text` (after emptying the field).
  void WriteText(const std::string& text);
  /// The typing routine, for callers that wait for its end.
  ek::Routine _WriteText(std::string text);

  /// Empties `field` and types `text` into it; ends after the last letter.
  /// Stops early, silently, when the field is destroyed.
  static ek::Routine TypeOut(ek::Handle<ek::Text> field, std::string text, std::string sfx);

 private:
  ek::Text* field();
};
