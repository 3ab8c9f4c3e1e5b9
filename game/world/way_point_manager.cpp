/*
 * Hands out the positions of child objects through one index, which GetNextPoint advances and
 * GetRandomPoint overwrites.
 */
#include "game/world/way_point_manager.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {
void collectTree(ek::Transform& node, std::vector<ek::Transform*>& out) {
  // Adding the parent first puts the list object itself at index 0, which the random draw skips.
  out.push_back(&node);
  for (ek::Transform* child : node.children()) collectTree(*child, out);
}
}  // namespace

void WayPointManager::report(nlohmann::json& entry) const {
  entry["wayPoint"] = {{"currentIndex", currentIndex}, {"inStandBy", inStandBy}};
}

ek::Vec2 WayPointManager::GetNextPoint() {
  const int n = transform().childCount();
  if (n == 0) return transform().position().xy();
  // Wrapping waits until the next request, so IsLastPoint can see index 3 after the last of three
  // points. A negative index can come from PutInStandBy.
  if (currentIndex >= n || currentIndex < 0) currentIndex = 0;
  ek::Vec2 point = GetPoint(currentIndex);
  ++currentIndex;
  return point;
}

ek::Vec2 WayPointManager::GetPoint(int index) const {
  ek::Transform* point = transform().child(index);
  return point ? point->position().xy() : transform().position().xy();
}

bool WayPointManager::IsLastPoint() const { return currentIndex >= transform().childCount(); }

std::optional<ek::Vec2> WayPointManager::GetRandomPoint() {
  std::vector<ek::Transform*> tree;
  collectTree(transform(), tree);
  const int n = static_cast<int>(tree.size());
  // Fewer than three nodes leave none strictly between the first and the last.
  if (n < 3) return std::nullopt;
  currentIndex = world().random().range(1, n - 1);
  return tree[static_cast<std::size_t>(currentIndex)]->position().xy();
}
