#pragma once
/// Scrolls the picture of the sprite on its object: its texture offset is the game time times
/// `scrollSpeed` (picture widths per second) across, or up with `onY`. It can also move the sprite
/// to another sorting layer when it starts.

#include <string>

#include "engine/core/component.h"

class TextureOffset : public ek::Component {
  EK_COMPONENT(TextureOffset)

 public:
  /// Scroll vertically instead of horizontally.
  bool onY = false;
  /// Picture sizes per second.
  float scrollSpeed = 0;
  /// A sorting layer to draw on; empty keeps the renderer's own.
  std::string sortingLayer;

  void declareFields(ek::Fields& f) override {
    f("onY", onY)("scrollSpeed", scrollSpeed)("sortingLayer", sortingLayer);
  }
  void start() override;
  void update() override;
};
