#pragma once
/// A UI picture or plain coloured rectangle. `fillAmount` below 1 draws only that part of
/// it from `fillOrigin` along `fillMethod` — how status bars show their value.

#include <string>

#include "engine/data/enum_names.h"
#include "engine/ui/ui_element.h"

namespace ek {

enum class FillMethod { Horizontal, Vertical };
EK_ENUM_NAMES(FillMethod, {"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical})
/// Where the fill starts: the left or bottom edge (Start) or the right or top edge (End).
enum class FillOrigin { Start, End };
EK_ENUM_NAMES(FillOrigin, {"Start", FillOrigin::Start}, {"End", FillOrigin::End})

class Image : public UiElement {
  EK_COMPONENT(Image)
 public:
  /// A SpriteRef text; empty draws a plain rectangle in `color`.
  std::string sprite;
  Vec2 cellSize;
  Color color = Color::white();
  /// Part shown, 0 to 1.
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Start;

  void declareFields(Fields& f) override {
    UiElement::declareFields(f);
    f("sprite", sprite)("cellSize", cellSize)("color", color)("fillAmount", fillAmount)("fillMethod", fillMethod)(
        "fillOrigin", fillOrigin);
  }
  void drawUi(Painter& painter, float alpha) const override;
};

}  // namespace ek
