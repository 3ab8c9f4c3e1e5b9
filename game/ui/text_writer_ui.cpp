/*
 * Types a string into a Text one UTF-8 character at a time. WriteText starts _WriteText as a
 * routine of this component; that one resolves the field and awaits the static TypeOut, which
 * holds the loop and needs no writer of its own.
 */
#include "game/ui/text_writer_ui.h"

#include "game/audio/sfx.h"

namespace {
/// Bytes of the UTF-8 character that starts with `lead` (1 for a stray
/// continuation byte).
std::size_t characterLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}
}  // namespace

ek::Text* TextWriterUI::field() {
  if (!textUI) textUI = gameObject().getComponent<ek::Text>();
  return textUI.get();
}

void TextWriterUI::ClearText() {
  if (ek::Text* text = field()) text->text.clear();
}

void TextWriterUI::WriteText(const std::string& text) { startRoutine(_WriteText(text)); }

ek::Routine TextWriterUI::_WriteText(std::string text) {
  field();
  co_await TypeOut(textUI, std::move(text), writeTextSfx);
}

ek::Routine TextWriterUI::TypeOut(ek::Handle<ek::Text> field, std::string text, std::string sfx) {
  if (!field) co_return;
  field->text.clear();
  int counter = 0;
  for (std::size_t at = 0; at < text.size();) {
    // Capped at the bytes left, so a string cut inside a character still ends the loop: a final
    // 0xE2 asks for 3 bytes but takes 1.
    std::size_t length = std::min(characterLength(static_cast<unsigned char>(text[at])), text.size() - at);
    // Checked again on each pass because the Text may be destroyed during the wait.
    if (!field) co_return;
    field->text.append(text, at, length);
    at += length;
    if (++counter == kLettersPerTick) {
      counter = 0;
      PlaySfx(sfx);
    }
    co_await ek::Wait(kLetterSeconds);
  }
}
