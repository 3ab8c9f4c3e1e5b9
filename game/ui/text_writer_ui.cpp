#include "game/ui/text_writer_ui.h"

#include <algorithm>

#include "game/audio/sfx.h"

namespace {
/// Bytes of the UTF-8 sequence that starts with `lead` (1 for a stray continuation byte).
std::size_t sequenceLength(unsigned char lead) {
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

ek::Routine TextWriterUI::_WriteText(std::string text) {
  ClearText();
  int counter = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = std::min(sequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
    if (ek::Text* shown = field()) shown->text += text.substr(at, length);
    at += length;
    if (++counter == kCharactersPerTick) {
      PlaySfx(writeTextSfx);
      counter = 0;
    }
    co_await ek::Wait(kSecondsPerCharacter);
  }
}
