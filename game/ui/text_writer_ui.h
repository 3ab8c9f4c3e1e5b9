#pragma once
/// A typewriter text: writes a line into its text field one character at a time, 0.03 s
/// apart, with a tick on every second character. Screens either start it (WriteText) or run
/// its routine themselves and wait for the line to be written.

#include <string>

#include "engine/core/component.h"
#include "engine/ui/text.h"

class TextWriterUI : public ek::Component {
  EK_COMPONENT(TextWriterUI)

 public:
  static constexpr float kSecondsPerCharacter = 0.03f;
  /// A tick plays after this many characters.
  static constexpr int kCharactersPerTick = 2;

  /// The field written into; the Text on the same object when not set.
  ek::Handle<ek::Text> textUI;
  /// The tick; empty plays nothing.
  std::string writeTextSfx;

  void declareFields(ek::Fields& f) override { f("textUI", textUI)("writeTextSfx", writeTextSfx); }

  void ClearText();
  /// Starts writing `text` (a line already being written goes on alongside).
  void WriteText(const std::string& text) { startRoutine(_WriteText(text)); }
  /// Writes `text` from an empty field and ends after its last character. A character is a
  /// whole UTF-8 sequence, so a line never shows half a letter.
  ek::Routine _WriteText(std::string text);

 private:
  ek::Text* field();
};
