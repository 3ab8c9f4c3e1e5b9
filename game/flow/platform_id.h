#pragma once
/// The platform the game plays as: it decides between the on-screen touch controls and the
/// named inputs of keyboard and game pad.

#include "engine/data/enum_names.h"

enum class PlatformId : int { PC = 0, Android = 1 };

EK_ENUM_NAMES(PlatformId, {"PC", PlatformId::PC}, {"Android", PlatformId::Android})
