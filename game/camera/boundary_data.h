#pragma once
/// Rectangles of the camera: an area's boundary (world or area-relative coordinates) and the extent
/// of the camera's view around its own position, each as two min / max ranges.

#include "engine/data/fields.h"

struct BoundaryRange {
  float min = 0;
  float max = 0;
  void declareFields(ek::Fields& f) { f("min", min)("max", max); }
};

struct BoundaryData {
  BoundaryRange boundaryX;
  BoundaryRange boundaryY;
  void declareFields(ek::Fields& f) { f("boundaryX", boundaryX)("boundaryY", boundaryY); }

  /// Shifts both ends of the x range by `offset_x` and of the y range by `offset_y`.
  void SetOffset(float offset_x, float offset_y) {
    boundaryX.min += offset_x;
    boundaryX.max += offset_x;
    boundaryY.min += offset_y;
    boundaryY.max += offset_y;
  }
  /// True when the point lies outside the rectangle (its edges count as inside).
  bool OutOfBoundaries(float position_x, float position_y) const {
    return position_x < boundaryX.min || position_x > boundaryX.max || position_y < boundaryY.min ||
           position_y > boundaryY.max;
  }
};

/// The camera's view relative to the camera: boundaryX.min is the left edge minus the camera's x
/// (negative), boundaryY.max the top edge minus its y, and so on.
struct CameraSize {
  BoundaryRange boundaryX;
  BoundaryRange boundaryY;
};
