#pragma once
/// Base of every component drawn in the world (sprites, tile maps). It carries the sorting
/// layer and order and answers its world bounds; the render system uses the bounds each frame
/// to decide visibility against the main camera and to skip what is off screen.

#include <string>

#include "engine/core/component.h"
#include "engine/render/camera.h"

namespace ek {

class Painter;

class Renderer : public Component {
 public:
  /// Name of a world sorting layer (see DisplaySettings::sortingLayers).
  std::string sortingLayer = "Default";
  /// Order inside the sorting layer; higher draws in front.
  int sortingOrder = 0;

  /// The world rectangle covered by what this renderer draws.
  virtual Rect bounds() const = 0;
  /// Draws into `painter` as seen by `camera`. Called only while active and enabled.
  virtual void draw(Painter& painter, const Camera& camera) const = 0;

  /// True while the main camera sees the renderer (as of the last visibility pass).
  bool isVisible() const { return visible_; }

  /// Adds {"visible": bool} to the --report entry.
  void report(nlohmann::json& entry) const override { entry["visible"] = visible_; }

  /// Call first from a subclass's declareFields.
  void declareFields(Fields& f) override { f("sortingLayer", sortingLayer)("sortingOrder", sortingOrder); }

 private:
  friend class Visibility;
  bool visible_ = false;
};

}  // namespace ek
