#include "engine/data/registry.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/capsule_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/platform_effector_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigid_body_2d.h"

namespace ek {

// One explicit list of the engine's component classes, so that none is dropped by the linker
// and a name clash shows at start-up.
void registerEngineComponents(ComponentRegistry& registry) {
  registry.add<RigidBody2D>();
  registry.add<BoxCollider2D>();
  registry.add<CircleCollider2D>();
  registry.add<CapsuleCollider2D>();
  registry.add<PolygonCollider2D>();
  registry.add<EdgeCollider2D>();
  registry.add<PlatformEffector2D>();
}

}  // namespace ek
