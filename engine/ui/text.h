#pragma once
/// UI text drawn with SDL_ttf: lines broken at '\n', the block vertically centred in its
/// rectangle, each line aligned left, centre or right in it. A left-aligned line that
/// reads right to left (Hebrew, Arabic) starts at the right edge instead, as such
/// a line does; centred and right-aligned lines stay where they are.

#include <string>

#include "engine/data/enum_names.h"
#include "engine/render/painter.h"
#include "engine/ui/ui_element.h"

namespace ek {

EK_ENUM_NAMES(TextAlign, {"Left", TextAlign::Left}, {"Center", TextAlign::Center}, {"Right", TextAlign::Right})

class Text : public UiElement {
  EK_COMPONENT(Text)
 public:
  std::string text;
  /// Height of the font in logical pixels.
  int fontSize = 16;
  Color color = Color::white();
  TextAlign alignment = TextAlign::Left;
  /// A TrueType file under the data folder.
  std::string font = Painter::kDefaultFont;

  void declareFields(Fields& f) override {
    UiElement::declareFields(f);
    f("text", text)("fontSize", fontSize)("color", color)("alignment", alignment)("font", font);
  }
  void drawUi(Painter& painter, float alpha) const override;
};

}  // namespace ek
