#pragma once
/// The simpler list of points: the positions of this object's children, in child order,
/// handed out one after the other and wrapping round. Command movers, floating vehicles and
/// enemy states (patrols, teleports, spawn points) read it. A stand-by keeps the list where
/// it is across a restart (an enemy that paused its patrol resumes at the same point).

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

class WayPointManager : public ek::Component {
  EK_COMPONENT(WayPointManager)

 public:
  /// The child the next request returns.
  int currentIndex = 0;
  bool inStandBy = false;

  void declareFields(ek::Fields& f) override { f("currentIndex", currentIndex)("inStandBy", inStandBy); }
  void report(nlohmann::json& entry) const override;

  /// The child at `currentIndex` (wrapping to 0 past the end), then `currentIndex` + 1. The
  /// list's own position when it has no children.
  ek::Vec2 GetNextPoint();
  /// Position of child `index`; the list's own position when out of range.
  ek::Vec2 GetPoint(int index) const;
  /// Position of the child at `currentIndex`; the list's own position when out of range.
  ek::Vec2 GetCurrentPoint() const { return GetPoint(currentIndex); }
  bool IsLastPoint() const;
  /// Among the list object and all its descendants (the list first, depth first), a uniformly
  /// random one from the second to the last but one; remembered in `currentIndex`. Nothing
  /// when there are fewer than three.
  std::optional<ek::Vec2> GetRandomPoint();

  void PutInStandBy() {
    inStandBy = true;
    --currentIndex;
  }
  void Restore() { inStandBy = false; }
  /// Back to the first point, unless in stand-by.
  void RestartWayPoints() {
    if (!inStandBy) currentIndex = 0;
  }
};
