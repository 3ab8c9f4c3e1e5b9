/*
 * Maps a canvas's layer name to its place in one fixed list, whose order is the drawing order.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace ek {

const std::vector<std::string>& Canvas::sortingLayers() {
  static const std::vector<std::string> kLayers = {"UI", "DialogUI", "LevelUpUI", "InventoryUI", "HeroInventoryUI", "LoadingScreen"};
  return kLayers;
}

std::size_t Canvas::layerIndex() const {
  const auto& layers = sortingLayers();
  auto at = std::find(layers.begin(), layers.end(), sortingLayer);
  // The fallback 0 is also the index of "UI", so an unknown name sorts with the backmost layer, as
  // awake() warns.
  return at == layers.end() ? 0 : static_cast<std::size_t>(at - layers.begin());
}

void Canvas::awake() {
  const auto& layers = sortingLayers();
  if (std::find(layers.begin(), layers.end(), sortingLayer) == layers.end())
    logWarning("Canvas on ", gameObject().name, ": unknown sorting layer \"", sortingLayer, "\", drawn as \"UI\"");
}

}  // namespace ek
