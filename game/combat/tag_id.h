#pragma once
// Tags that sensors and weapons compare against; the value name is the tag string.

#include <string>

#include "engine/data/enum_names.h"

enum class TagId { Player = 0, Enemy = 1, Ground = 2 };

EK_ENUM_NAMES(TagId, {"Player", TagId::Player}, {"Enemy", TagId::Enemy}, {"Ground", TagId::Ground})
