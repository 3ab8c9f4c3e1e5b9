#pragma once
/// The --report file: active scene, frame count, game time, and every object with its
/// name, tag, layer, active flag, position and what its components add.

#include <filesystem>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/world.h"

/// The report of the world as it is now (read only; callable between frames).
nlohmann::json worldReport(const ek::World& world);
/// Writes the report; throws std::runtime_error when the file cannot be written.
void writeReport(const ek::World& world, const std::filesystem::path& file);
