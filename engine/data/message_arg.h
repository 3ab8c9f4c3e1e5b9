#pragma once
/// The argument of a named message given in data (animation events, button clicks): a JSON
/// string, integer or number; anything else (absent, null) is no argument.

#include <nlohmann/json.hpp>

#include "engine/core/component.h"

namespace ek {

inline MessageArg messageArgFromJson(const nlohmann::json& arg) {
  if (arg.is_string()) return arg.get<std::string>();
  if (arg.is_number_integer()) return arg.get<int>();
  if (arg.is_number()) return arg.get<float>();
  return {};
}

}  // namespace ek
