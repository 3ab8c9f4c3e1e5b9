/*
 * Finds the one background holder and claims that role on awake.
 */
#include "game/camera/background.h"

#include "engine/core/singleton.h"

Background* Background::instance() { return ek::singletonInstance<Background>(); }

void Background::awake() { ek::claimSingleton(this); }
