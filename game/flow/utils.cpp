/*
 * Maps a ColorId to a fixed opaque colour through a switch.
 */
#include "game/flow/utils.h"

namespace {
// Scales channels from 0-255 to 0-1 and sets alpha to 1; 159 becomes about 0.624.
constexpr ek::Color fromBytes(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
}  // namespace

ek::Color Utils::GetColorFromColorId(ColorId colorId) {
  switch (colorId) {
    case ColorId::Blue: return fromBytes(42, 38, 240);
    // The usual engine yellow.
    case ColorId::Yellow: return {1.0f, 0.92f, 0.016f, 1.0f};
    case ColorId::Orange: return fromBytes(240, 159, 38);
    case ColorId::Red: return fromBytes(255, 0, 0);
    case ColorId::Brown: return fromBytes(145, 91, 10);
    case ColorId::Purple: return fromBytes(190, 12, 199);
    case ColorId::Cyan: return fromBytes(0, 255, 255);
  }
  // Reached by a value that matches no case.
  return ek::Color::white();
}
