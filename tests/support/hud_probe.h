#pragma once
// Reads the HUD off a screenshot: how much of a bar is filled, measured in pixels of the fill's
// colour along the middle row of the bar's frame.

#include <cmath>

#include "engine/ui/image.h"
#include "game/ui/status_bar_ui.h"
#include "support/picture.h"

namespace ektest {

inline Rgb rgb(ek::Color c) {
  auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b)};
}

/// Pixels of the fill's colour along the middle row of the bar's frame, over the pixels of a full
/// fill (the fill's width at its first seen scale).
inline float measuredShare(const Picture& shot, const StatusBarUI& bar) {
  const auto* fill = bar.barImage->getComponent<ek::Image>();
  const auto* frame = bar.barContainer->getComponent<ek::Image>();
  ek::ScreenRect r = frame->screenRect();
  int row = static_cast<int>(r.center().y);
  int filled = 0;
  for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x)
    if (x >= 0 && x < shot.width() && row >= 0 && row < shot.height()) filled += shot.at(x, row) == rgb(fill->color);
  float fullScale = bar.initialBarScale != 0 ? bar.initialBarScale : bar.barImage->transform().localScale().x;
  return static_cast<float>(filled) / (fill->size.x * fullScale);
}

}  // namespace ektest
