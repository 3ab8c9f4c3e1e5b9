#pragma once
/// The coarse state of the game. There is no value 0.

#include "engine/data/enum_names.h"

enum class GameState : int { Loading = 1, InGame = 2, GameOver = 3 };

EK_ENUM_NAMES(GameState, {"Loading", GameState::Loading}, {"InGame", GameState::InGame},
              {"GameOver", GameState::GameOver})
