#pragma once
// The final bosses whose defeat can be recorded.

#include <cstdint>

#include "engine/data/enum_names.h"

enum class FinalBossId : std::int32_t { None = 0, MecaSpiderBoss = 1 };

EK_ENUM_NAMES(FinalBossId, {"None", FinalBossId::None}, {"MecaSpiderBoss", FinalBossId::MecaSpiderBoss})
