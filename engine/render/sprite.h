#pragma once
/// What a sprite renderer shows: a picture (a PNG under the data folder, whole or one cell
/// of a sprite sheet) or, until art exists, a placeholder shape in a plain colour.

#include <string>

#include "engine/core/math.h"
#include "engine/data/enum_names.h"

namespace ek {

/// Placeholder shapes, drawn when a renderer has no picture (or its file is missing).
enum class Shape { Box, Circle, Triangle, Diamond };
EK_ENUM_NAMES(Shape, {"Box", Shape::Box}, {"Circle", Shape::Circle}, {"Triangle", Shape::Triangle}, {"Diamond", Shape::Diamond})

/// A reference to a picture: "Sprites/Hero.png" (the whole image) or "Sprites/Hero.png#7"
/// (cell 7 of a sheet cut into cells of the renderer's cellSize, row by row from the top
/// left), or a frame of a look by number or name ("art/Hero.look#3", "art/Hero.look#stand",
/// see pixel_look.h). Paths are relative to the data folder.
struct SpriteRef {
  std::string path;
  int cell = -1;  // -1: the whole image
  std::string cellName;  // a frame named instead of numbered (looks only)
  bool empty() const { return path.empty(); }
  /// Splits "path#cell" or "path#name".
  static SpriteRef parse(const std::string& text);
};

/// The placeholder colour for an object of this tag and layer name, so kinds of objects
/// tell apart on screen without art (the hero blue, enemies red, ground brown, …).
Color placeholderColor(const std::string& tag, const std::string& layerName);

}  // namespace ek
