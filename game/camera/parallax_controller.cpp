/*
 * Shifts a layer each frame by the change in the hero's scaled position, which lastpos carries
 * from one update to the next.
 */
#include "game/camera/parallax_controller.h"

#include "engine/core/singleton.h"
#include "game/player/player_controller.h"

void ParallaxController::declareFields(ek::Fields& f) {
  f("speed", speed)("initialPosition", initialPosition)("parallaxType", parallaxType)("factor_x", factor_x)(
      "factor_y", factor_y)("factor_z", factor_z)("offsetZ", offsetZ)("damp", damp)("speedCoefficient",
                                                                                    speedCoefficient);
}

void ParallaxController::update() {
  PlayerController* hero = ek::registeredSingleton<PlayerController>();
  if (!hero) return;
  ek::Vec3 h = hero->transform().position();
  ek::Vec3 p = transform().position();
  // With factor_x 0.5 and speedCoefficient 1, a hero going from x 10 to 12 gives 5 - 6 = -1, so
  // the layer moves right by 1.
  p.x -= (lastpos.x - h.x * factor_x) * speedCoefficient;
  p.y -= (lastpos.y - h.y * factor_y) * speedCoefficient;
  p.z -= offsetZ + lastpos.z * speedCoefficient;
  transform().setPosition(p);
  lastpos = {h.x * factor_x, h.y * factor_y, 0};
}
