// Sword combos and the dash attack. Their handlers keep their place in the hero's frame
// order and come with the attacks.

#include "game/player/player_controller.h"

void PlayerController::HandleDashAttack() {}
void PlayerController::HandleAttack() {}
