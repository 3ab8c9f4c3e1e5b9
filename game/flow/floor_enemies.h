#pragma once
/// The enemies of a generated floor, chosen by its floor number: more of them and harder
/// kinds the higher the floor. The same floor always gets the same enemies.

#include <nlohmann/json.hpp>
#include <vector>

namespace FloorEnemies {

/// How many enemies floor `floor` gets.
int CountFor(int floor);
/// The template names ("Enemies/…") floor `floor` may draw from, easiest first.
std::vector<const char*> KindsFor(int floor);
/// Scene objects for the enemies of floor `floor` standing on the ground between the portals
/// (x from 0 to `length`), plus the developer overlay.
nlohmann::json ForFloor(int floor, float length);

}  // namespace FloorEnemies
