#pragma once
/// A list of points: the positions of this object's children, in child order. It hands them
/// out one by one, either wrapping round (0, 1, 2, 0, …) or, with `hasReturn`, ping-ponging
/// (0, 1, 2, 2, 1, 0, 1, …, the far end given twice). Lap movers, boss platforms and enemy
/// patrols read it.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ek {
class Transform;
}

class WayPointsManager : public ek::Component {
  EK_COMPONENT(WayPointsManager)

 public:
  /// The child the next request returns.
  int indexPoint = 0;
  /// Turns true on the request that follows the first return to the start (one lap done).
  bool closeLoop = false;
  /// Set when the list ran past its end (wrapped or turned back).
  bool waitLoop = false;
  /// +1 forwards, -1 on the way back of a ping-pong list.
  int sign = 1;
  /// Ping-pong instead of wrapping.
  bool hasReturn = false;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;

  /// The next point by the wrap or ping-pong order; the origin when the list has no children.
  ek::Vec2 GetNextPoint();
  /// The child at `indexPoint` (wrapping to 0 and setting `waitLoop` past the end), then
  /// `indexPoint` advances by one. Null without children.
  ek::Transform* GetNextTransformPoint();
  /// A uniformly random child; null without children.
  ek::Transform* GetRandomTransformPoint();
  /// The position of a uniformly random child; the list's own position without children.
  ek::Vec2 GetRandomPoint();
  /// The position of the child at `indexPoint`; the list's own position when out of range.
  ek::Vec2 GetCurrentPoint();
  /// Every child's position, in order.
  std::vector<ek::Vec2> GetAllPoints();

  bool IsFirstPoint() const { return indexPoint == 0; }
  bool IsLastPoint() const { return indexPoint >= count(); }
  bool LoopClosed() const { return closeLoop; }
  /// Back to the first point with the lap flags cleared; the direction stays.
  void Restart();

 private:
  int count() const;
  ek::Vec2 pointAt(int index) const;
};
