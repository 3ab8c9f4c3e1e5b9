#include "game/flow/level_manager.h"

#include "engine/core/world.h"

LevelManager* LevelManager::instance() { return ek::World::current().findObjectOfType<LevelManager>(); }
