/*
 * Splits sprite reference text into a path and a cell number or frame name, and picks placeholder
 * colours from an object's tag and layer name. Both functions work from their arguments alone and
 * answer unmatched input with a fallback value instead of an error.
 */
#include "engine/render/sprite.h"

#include <charconv>
#include <map>

namespace ek {

SpriteRef SpriteRef::parse(const std::string& text) {
  SpriteRef ref{text, -1, {}};
  // The last '#' splits the text, so earlier ones stay in the path.
  auto hash = text.rfind('#');
  if (hash == std::string::npos) return ref;
  int cell = -1;
  const char* first = text.data() + hash + 1;
  const char* last = text.data() + text.size();
  auto [end, ec] = std::from_chars(first, last, cell);
  // The whole suffix must be a non-negative number to count as a cell: "a.png#7" gives cell 7,
  // while "#7b" and "#-1" become names. With nothing after the '#', the text stays whole as the
  // path.
  if (ec == std::errc() && end == last && cell >= 0) ref = {text.substr(0, hash), cell, {}};
  else if (first != last) ref = {text.substr(0, hash), -1, std::string(first, last)};
  return ref;
}

Color placeholderColor(const std::string& tag, const std::string& layerName) {
  // Tags first (they say what an object is), then layers for untagged scenery.
  static const std::map<std::string, Color, std::less<>> kByTag = {
      {"Player", {0.25f, 0.55f, 1.0f, 1}},        {"Enemy", {0.9f, 0.2f, 0.2f, 1}},
      {"InactiveEnemy", {0.55f, 0.25f, 0.25f, 1}}, {"Ground", {0.55f, 0.4f, 0.25f, 1}},
      {"Destructible", {0.8f, 0.6f, 0.3f, 1}},     {"Spikes", {0.75f, 0.75f, 0.8f, 1}},
      {"Trap", {1.0f, 0.5f, 0.1f, 1}},             {"CheckPoint", {1.0f, 0.8f, 0.2f, 1}},
  };
  static const std::map<std::string, Color, std::less<>> kByLayer = {
      {"Ground", {0.55f, 0.4f, 0.25f, 1}},  {"Platform", {0.45f, 0.6f, 0.3f, 1}}, {"Wall", {0.4f, 0.4f, 0.45f, 1}},
      {"Ladder", {0.7f, 0.5f, 0.2f, 1}},    {"Rope", {0.8f, 0.7f, 0.5f, 1}},      {"Hazard", {1.0f, 0.3f, 0.6f, 1}},
      {"Pickup", {0.3f, 0.95f, 0.5f, 1}},   {"Trigger", {0.6f, 0.3f, 0.9f, 1}},   {"Projectile", {1.0f, 0.95f, 0.4f, 1}},
      {"PlayerWeapon", {0.6f, 0.9f, 1.0f, 1}}, {"EnemyWeapon", {1.0f, 0.6f, 0.6f, 1}},
  };
  // A tag match wins over the layer: "Enemy" on layer "Ground" is red, not brown.
  if (auto it = kByTag.find(tag); it != kByTag.end()) return it->second;
  if (auto it = kByLayer.find(layerName); it != kByLayer.end()) return it->second;
  return {0.85f, 0.85f, 0.85f, 1};
}

}  // namespace ek
