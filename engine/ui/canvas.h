#pragma once
/// A screen-space canvas: the root of a UI drawn over the world at the logical resolution.
/// Canvases draw by sorting layer, in the fixed order "UI", "DialogUI", "LevelUpUI",
/// "InventoryUI", "HeroInventoryUI", "LoadingScreen" (the loading screen covers everything),
/// then by sorting order. A disabled canvas (or one on an inactive object) is not drawn and
/// takes no pointers. CanvasGroup fades a canvas or part of one as a whole.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/camera.h"

namespace ek {

class Canvas : public Component {
  EK_COMPONENT(Canvas)
 public:
  /// One of sortingLayers(); an unknown name draws as "UI" (warned when the canvas wakes).
  std::string sortingLayer = "UI";
  int sortingOrder = 0;
  /// The camera the canvas is bound to. Screen-space canvases draw the same either way;
  /// the game binds it and tests whether it is bound.
  Handle<Camera> worldCamera;
  /// Whether keyboard and game-pad focus navigation may move between this canvas's
  /// buttons (off for a HUD that must not catch the hero's movement keys).
  bool navigable = true;

  void declareFields(Fields& f) override {
    f("sortingLayer", sortingLayer)("sortingOrder", sortingOrder)("worldCamera", worldCamera)("navigable", navigable);
  }
  void awake() override;

  /// The UI sorting layers, back to front.
  static const std::vector<std::string>& sortingLayers();
  /// This canvas's position in sortingLayers() (0 for an unknown name).
  std::size_t layerIndex() const;
};

class CanvasGroup : public Component {
  EK_COMPONENT(CanvasGroup)
 public:
  /// Multiplies the alpha of everything below; 0 is invisible.
  float alpha = 1;
  /// When false, buttons below cannot be clicked or focused.
  bool interactable = true;
  /// When false, pointers pass through everything below.
  bool blocksRaycasts = true;

  void declareFields(Fields& f) override { f("alpha", alpha)("interactable", interactable)("blocksRaycasts", blocksRaycasts); }
};

}  // namespace ek
