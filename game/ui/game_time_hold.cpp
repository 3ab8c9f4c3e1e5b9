/*
 * Freezes the world's clock at once in Hold, but leaves the undoing of a release to EndOfFrame.
 */
#include "game/ui/game_time_hold.h"

#include "engine/core/singleton.h"
#include "engine/core/world.h"
#include "game/player/player_controller.h"

void GameTimeHold::Hold(ek::World& world) {
  releasing_ = false;
  // Reading the clock again on a repeated Hold would store 0 as the scale to restore.
  if (holding_) return;
  holding_ = true;
  timeScaleBefore_ = world.clock().timeScale();
  world.clock().setTimeScale(0);
  // The keys and buttons steer the screen now, not the hero.
  if (PlayerController* hero = ek::registeredSingleton<PlayerController>(); hero && hero->isControlable) {
    hero->isControlable = false;
    // Remembered so that a hero who already had no control is not given it on release.
    tookHeroControl_ = true;
  }
}

void GameTimeHold::EndOfFrame(ek::World& world) {
  if (!releasing_) return;
  releasing_ = holding_ = false;
  world.clock().setTimeScale(timeScaleBefore_);
  if (tookHeroControl_)
    if (PlayerController* hero = ek::registeredSingleton<PlayerController>()) hero->isControlable = true;
  tookHeroControl_ = false;
}

bool GameTimeHold::IsHeld(const ek::World& world) { return world.clock().timeScale() == 0; }
