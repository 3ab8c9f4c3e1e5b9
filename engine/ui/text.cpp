#include "engine/ui/text.h"

namespace ek {

void Text::drawUi(Painter& painter, float alpha) const {
  Color c = color;
  c.a *= alpha;
  if (c.a <= 0 || text.empty()) return;
  ScreenRect r = screenRect();
  Vec2 extent = painter.measureText(font, fontSize, text);
  float x = alignment == TextAlign::Left ? r.x : (alignment == TextAlign::Center ? r.x + r.w / 2 : r.x + r.w);
  painter.drawText(font, fontSize, text, x, r.y + (r.h - extent.y) / 2, alignment, c);
}

}  // namespace ek
