#pragma once
/// Floors without a hand-made scene. Every floor name from "Floor1" to "Floor243" must load;
/// the floors that data/scenes has no file for are laid out from their floor number (the
/// same floor always looks the same): a ground strip of varying length with one-way
/// platforms above it, the arrival portal at the start and the exit portal at the far end.

#include <nlohmann/json_fwd.hpp>

namespace ek {
class DataStore;
}

/// The scene document of floor `floor` (1 … 243).
nlohmann::json GenerateFloor(int floor);
/// Registers the generated scene of every floor that has no scene of its own in `data`.
void RegisterGeneratedFloors(ek::DataStore& data);
