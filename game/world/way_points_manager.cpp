/*
 * Walks through the positions of this object's children with a cursor that lives in declared
 * fields. GetNextPoint and GetNextTransformPoint share that cursor: either one reads the child at
 * indexPoint and then moves it, so a call to one shifts what the other gives. waitLoop and
 * closeLoop carry the end of a lap from one request to the next. The random and whole-list getters
 * leave this state alone.
 */
#include "game/world/way_points_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

void WayPointsManager::declareFields(ek::Fields& f) {
  f("indexPoint", indexPoint)("closeLoop", closeLoop)("waitLoop", waitLoop)("sign", sign)("hasReturn", hasReturn);
}

void WayPointsManager::report(nlohmann::json& entry) const {
  entry["wayPoints"] = {{"indexPoint", indexPoint}, {"closeLoop", closeLoop}, {"sign", sign}};
}

int WayPointsManager::count() const { return transform().childCount(); }

ek::Vec2 WayPointsManager::pointAt(int index) const {
  ek::Transform* point = transform().child(index);
  return point ? point->position().xy() : transform().position().xy();
}

ek::Vec2 WayPointsManager::GetNextPoint() {
  const int n = count();
  if (n == 0) return transform().position().xy();
  if (indexPoint < 0) indexPoint = 0;  // bad scene data
  // The lap flag rises one request late. With three wrapping children the calls give 0, 1, 2, 0,
  // 1: the fourth wraps and sets waitLoop, the fifth finds indexPoint at 1 and sets closeLoop.
  if (waitLoop && !closeLoop && indexPoint == 1) {
    closeLoop = true;
    waitLoop = false;
  }
  if (indexPoint >= n) {
    if (hasReturn) {
      indexPoint = n - 1;
      sign = -1;
    } else {
      indexPoint = 0;
    }
    waitLoop = true;
  }
  // Must come before the step below: with sign still -1 the index would fall to -1, be reset to 0
  // on the next call, and point 0 would come out for ever.
  if (sign == -1 && hasReturn && indexPoint == 0) sign = 1;
  ek::Vec2 point = pointAt(indexPoint);
  indexPoint += sign;
  // On later laps of a wrapping list closeLoop drops here, so the next request can raise it again.
  if (waitLoop && indexPoint == 1 && closeLoop) closeLoop = false;
  return point;
}

ek::Transform* WayPointsManager::GetNextTransformPoint() {
  const int n = count();
  if (n == 0) return nullptr;
  if (indexPoint >= n || indexPoint < 0) {
    indexPoint = 0;
    waitLoop = true;
  }
  ek::Transform* point = transform().child(indexPoint);
  ++indexPoint;
  return point;
}

ek::Transform* WayPointsManager::GetRandomTransformPoint() {
  const int n = count();
  return n == 0 ? nullptr : transform().child(world().random().range(0, n));
}

ek::Vec2 WayPointsManager::GetRandomPoint() {
  ek::Transform* point = GetRandomTransformPoint();
  return point ? point->position().xy() : transform().position().xy();
}

ek::Vec2 WayPointsManager::GetCurrentPoint() { return pointAt(indexPoint); }

std::vector<ek::Vec2> WayPointsManager::GetAllPoints() {
  std::vector<ek::Vec2> points;
  for (ek::Transform* child : transform().children()) points.push_back(child->position().xy());
  return points;
}

void WayPointsManager::Restart() {
  indexPoint = 0;
  closeLoop = false;
  waitLoop = false;
}
