#pragma once
// Human-readable forms of saved values for the save inspector.

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/serialization/nrbf_tree.h"

/// A value as JSON for people: numbers, enumeration names, positions as [x, y, z], records
/// as objects, slot lists as their slots.
nlohmann::ordered_json describeValue(const ek::nrbf::Node& node);

/// One line: the value's JSON, compact.
std::string describeLine(const ek::nrbf::Node& node);
