#pragma once
/// Draws one sprite in the world: a picture or a placeholder shape, tinted by `color`
/// (its alpha fades it), sized in world units, mirrored with the object's facing (a turn of
/// 180° about y) and by flipX / flipY, rotated and scaled with its transform.

#include <string>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace ek {

class SpriteRenderer : public Renderer {
  EK_COMPONENT(SpriteRenderer)
 public:
  /// The picture, as a SpriteRef text ("Sprites/Hero.png#3"); empty draws the placeholder.
  std::string sprite;
  /// Tint multiplied into the picture; alpha 0 hides it.
  Color color = Color::white();
  /// Size of the drawn rectangle in world units, before the transform's scale.
  Vec2 size{1, 1};
  /// The point of the rectangle at the object's position: (0, 0) bottom left, (1, 1) top right.
  Vec2 pivot{0.5f, 0.5f};
  bool flipX = false;
  bool flipY = false;
  /// Cell size in pixels of a sprite sheet ("#N" references); (0, 0) for whole images.
  Vec2 cellSize;
  /// The placeholder: its shape, and its colour (alpha 0 picks one from the object's tag
  /// and layer, see placeholderColor).
  Shape shape = Shape::Box;
  Color placeholderColor = Color::clear();
  /// The sprite's flash: 0 draws its own colours, 1 draws it all in `flashColor` (its
  /// transparency kept). Hit flashes and colourised sprites drive it.
  float flashAmount = 0;
  Color flashColor = Color::white();

  void declareFields(Fields& f) override;

  Rect bounds() const override;
  void draw(Painter& painter, const Camera& camera) const override;

  /// The rectangle's corners in world space: bottom left, bottom right, top right, top left
  /// of the unmirrored sprite.
  void worldCorners(Vec2 out[4]) const;
  /// The colour the placeholder is drawn in, before the tint.
  Color placeholderBaseColor() const;
  /// `color` as it is drawn: mixed towards flashColor by flashAmount, alpha unchanged.
  static Color flashed(Color color, Color flashColor, float flashAmount);
};

}  // namespace ek
