/*
 * Each update copies the hero's animation, place and rotation onto the companion, then turns the
 * hero's lasting attack flag into single sword swings.
 */
#include "game/player/player_shadow_power_up.h"

#include "engine/core/world.h"
#include "game/combat/sword_controller.h"
#include "game/player/animation/animator_controller.h"
#include "game/player/player_controller.h"

void PlayerShadowPowerUp::update() {
  // Only a hero that exists: the companion never brings one into being.
  PlayerController* hero = world().findObjectOfType<PlayerController>();
  if (!hero) return;
  AnimatorController* own = animatorController.get();
  if (AnimatorController* heros = hero->GetAnimatorController(); own && heros) own->PlayAnimation(heros->currentAnimation);

  ek::Transform& heroTransform = hero->transform();
  ek::Vec3 at = heroTransform.position();
  // Multiplying by the facing mirrors the offset: with offset.x -1.5 and the hero at x 10 facing
  // left, the companion stands at 11.5.
  transform().setPosition({at.x + offset.x * ek::sign(heroTransform.right().x), at.y + offset.y, 0});
  transform().setRotation(heroTransform.rotation());

  // The flag stays true over many frames; without the latch each of them would call Attack again.
  if (hero->playerIsAttacking && !attacked) {
    if (SwordController* s = sword.get()) s->Attack(PlayerController::kSwingDelay, PlayerController::kSwingWindow);
    attacked = true;
  }
  if (!hero->playerIsAttacking && attacked) attacked = false;
}
