#pragma once
// What the enemy AI reads of the rest of the game: where the hero is and whether the game is
// being played. The hero is never created from here: with no hero, enemies simply idle.

#include "game/flow/game_state.h"

namespace ek {
class Transform;
}

namespace enemy_world {

/// The hero's transform, or null when there is no hero.
ek::Transform* heroTransform();
/// The game state of the game manager (found or created by its singleton convention).
GameState gameState();

}  // namespace enemy_world
