#include "engine/ui/text.h"

#include <vector>

#include "engine/render/bidi_text.h"

namespace ek {

void Text::drawUi(Painter& painter, float alpha) const {
  Color c = color;
  c.a *= alpha;
  if (c.a <= 0 || text.empty()) return;
  // Lines break at '\n'; the block of lines is centred vertically as one.
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  ScreenRect r = screenRect();
  float lineHeight = painter.measureText(font, fontSize, "Ag").y;
  float y = r.y + (r.h - lineHeight * static_cast<float>(lines.size())) / 2;
  for (const std::string& line : lines) {
    // Left is where a line starts: a Hebrew or Arabic line starts at the right.
    TextAlign align = alignment == TextAlign::Left && readsRightToLeft(line) ? TextAlign::Right : alignment;
    float x = align == TextAlign::Left ? r.x : (align == TextAlign::Center ? r.x + r.w / 2 : r.x + r.w);
    if (!line.empty()) painter.drawText(font, fontSize, line, x, y, align, c);
    y += lineHeight;
  }
}

}  // namespace ek
