// Walls, ladders, ledges, ropes and chains. Their handlers keep their place in the hero's
// frame order and come with climbing.

#include "game/player/player_controller.h"

void PlayerController::HandleWallMovement() {}
void PlayerController::ClimbLadder() {}
void PlayerController::HandleGrabOnWall() {}
void PlayerController::CheckRope() {}
void PlayerController::HandleRopeMovement() {}
