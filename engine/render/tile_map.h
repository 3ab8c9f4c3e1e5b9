#pragma once
/// Simple terrain tiles: a grid of symbols, one text row per line of tiles from the top, each
/// symbol drawn as a tile of its palette entry (a picture or a placeholder colour). Spaces
/// and '.' are empty. The object's position is the bottom left corner of the bottom row.
///   {"type": "TileMap", "tileSize": [1, 1], "rows": ["....##", "######"],
///    "palette": [{"symbol": "#", "color": "#8a6642"}, {"symbol": "=", "sprite": "Sprites/Tiles.png#2"}]}

#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace ek {

struct TileKind {
  std::string symbol;
  std::string sprite;
  Vec2 cellSize;
  Color color{0.55f, 0.4f, 0.25f, 1};
  void declareFields(Fields& f) { f("symbol", symbol)("sprite", sprite)("cellSize", cellSize)("color", color); }
};

class TileMap : public Renderer {
  EK_COMPONENT(TileMap)
 public:
  /// World size of one tile.
  Vec2 tileSize{1, 1};
  std::vector<std::string> rows;
  /// Symbols not listed here draw in the placeholder colour of the object's kind.
  std::vector<TileKind> palette;
  /// Tint multiplied into every tile; its alpha fades the whole map.
  Color color = Color::white();

  void declareFields(Fields& f) override {
    Renderer::declareFields(f);
    f("tileSize", tileSize)("rows", rows)("palette", palette)("color", color);
  }
  Rect bounds() const override;
  void draw(Painter& painter, const Camera& camera) const override;

  /// The symbol at column `x`, row `y` counted from the top; ' ' outside the map.
  char symbolAt(int x, int y) const;
};

}  // namespace ek
