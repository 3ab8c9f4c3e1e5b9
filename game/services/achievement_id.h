/*
 * Numbers the achievements from 0 to 3 and gives each value a text name, which the unlocker uses
 * in its error message.
 */
#pragma once
// The game's achievements; AchievementUnlocker maps each to the identifier the services know.

#include "engine/data/enum_names.h"

// The values run from 0 without gaps because AchievementUnlocker uses them as indexes: a new value
// needs its identifier at the same position there.
enum class AchievementId {
  achievement_el_gigante = 0,
  achievement_zormanos_al_ataque = 1,
  achievement_manitas_de_fuego = 2,
  achievement_increible_habilidad = 3,
};
EK_ENUM_NAMES(AchievementId, {"achievement_el_gigante", AchievementId::achievement_el_gigante},
              {"achievement_zormanos_al_ataque", AchievementId::achievement_zormanos_al_ataque},
              {"achievement_manitas_de_fuego", AchievementId::achievement_manitas_de_fuego},
              {"achievement_increible_habilidad", AchievementId::achievement_increible_habilidad})
