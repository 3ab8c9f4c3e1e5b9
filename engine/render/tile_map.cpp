/*
 * Draws a text grid as tiles, and answers its world bounds and the symbol at a position. Rows are
 * stored from the top while local y grows upwards, so drawing turns the row index round. Each tile
 * is looked up in the palette, projected corner by corner and drawn as a picture or as a plain
 * quad.
 */
#include "engine/render/tile_map.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"

namespace ek {

namespace {
// Rows may differ in length; the longest sets the map's width, and no rows give 0.
std::size_t widest(const std::vector<std::string>& rows) {
  std::size_t w = 0;
  for (const auto& r : rows) w = std::max(w, r.size());
  return w;
}
}  // namespace

char TileMap::symbolAt(int x, int y) const {
  // The signs are tested before the casts, since a negative index would become a huge unsigned
  // one.
  if (y < 0 || x < 0 || static_cast<std::size_t>(y) >= rows.size()) return ' ';
  const std::string& row = rows[static_cast<std::size_t>(y)];
  return static_cast<std::size_t>(x) < row.size() ? row[static_cast<std::size_t>(x)] : ' ';
}

Rect TileMap::bounds() const {
  Vec2 size{static_cast<float>(widest(rows)) * tileSize.x, static_cast<float>(rows.size()) * tileSize.y};
  Vec2 a = transform().transformPoint({0, 0}).xy(), b = transform().transformPoint({size.x, size.y}).xy();
  // A mirroring transform can put the far corner left of or below the origin, so min and max
  // restore the order.
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

void TileMap::draw(Painter& painter, const Camera& camera) const {
  const GameObject& o = gameObject();
  Color fallback = placeholderColor(o.tag, o.world().project().layerNames[static_cast<std::size_t>(o.layer())]);
  int height = static_cast<int>(rows.size());
  for (int y = 0; y < height; ++y) {
    const std::string& row = rows[static_cast<std::size_t>(y)];
    for (std::size_t x = 0; x < row.size(); ++x) {
      char symbol = row[x];
      if (symbol == ' ' || symbol == '.') continue;
      // The search runs through the whole palette, so the last entry with a matching symbol wins.
      // Entries whose symbol is not exactly one character match nothing.
      const TileKind* kind = nullptr;
      for (const auto& k : palette)
        if (k.symbol.size() == 1 && k.symbol[0] == symbol) kind = &k;
      // Row 0 is the top one; local y grows upwards from the bottom row.
      float x0 = static_cast<float>(x) * tileSize.x, y0 = static_cast<float>(height - 1 - y) * tileSize.y;
      Vec2 screen[4];
      // With two rows of height 1, row 0 spans y from 1 to 2 and row 1 from 0 to 1. The corners
      // run from bottom left, anticlockwise.
      const Vec2 local[4] = {{x0, y0}, {x0 + tileSize.x, y0}, {x0 + tileSize.x, y0 + tileSize.y}, {x0, y0 + tileSize.y}};
      for (int i = 0; i < 4; ++i) screen[i] = camera.worldToScreen(transform().transformPoint(local[i]).xy());
      if (kind && !kind->sprite.empty()) {
        SpriteRef ref = SpriteRef::parse(kind->sprite);
        if (const Texture* t = painter.texture(ref.path)) {
          painter.texturedQuad(*t, t->uvOf(ref, kind->cellSize), screen, color);
          continue;
        }
      }
      // Reached without a usable picture: a listed symbol takes its entry's colour, an unlisted
      // one the object's placeholder colour.
      Color base = kind ? kind->color : fallback;
      painter.fillQuad(screen, {base.r * color.r, base.g * color.g, base.b * color.b, base.a * color.a});
    }
  }
}

}  // namespace ek
