/*
 * Steps the animators one by one, each in its own try block, so a standard exception thrown by one
 * ends only that animator's step for the frame.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"
#include "engine/core/world.h"

namespace ek {

void AnimationSystem::afterLateUpdate(World& world) {
  float dt = world.clock().deltaTime();
  for (Animator* a : world.findObjectsOfType<Animator>()) {
    if (!a->enabled() || a->isDestroyed() || !a->gameObject().activeInHierarchy()) continue;
    try {
      a->advance(dt);
    } catch (const std::exception& e) {
      logError("Animator on ", a->gameObject().name, " failed: ", e.what());
    }
  }
}

}  // namespace ek
