#pragma once
/// The climbing pieces and moving platforms a generated floor gets, chosen by its number so
/// the same floor always has the same ones: a rope on every third floor, a moving platform on
/// every fourth, a ladder up to a loft on every fifth. All of them sit above the walk from
/// the arrival portal to the exit, so a floor can always be crossed on foot.

#include <nlohmann/json.hpp>

/// Appends the mechanisms of floor `floor` (whose exit portal stands at x = `length`) to the
/// scene's `objects`.
void AddFloorMechanisms(int floor, float length, nlohmann::json& objects);
