/*
 * Hands the engine's own component classes to the given registry in one fixed sequence of add
 * calls, covering physics, rendering, animation, UI and audio. It keeps no state of its own;
 * everything it does lands in the registry passed in.
 */
#include "engine/data/registry.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/capsule_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/platform_effector_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigid_body_2d.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_controls.h"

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
  registry.add<Camera>();
  registry.add<SpriteRenderer>();
  registry.add<TileMap>();
  registry.add<Animator>();
  registry.add<Canvas>();
  // CanvasGroup, like TouchDPad and TouchButton below, has no header of its own name in the
  // include list and arrives through one of the others, so removing an include can break a line
  // whose name does not match it.
  registry.add<CanvasGroup>();
  registry.add<Image>();
  registry.add<Text>();
  registry.add<Button>();
  registry.add<TouchDPad>();
  registry.add<TouchButton>();
  registry.add<AudioSource>();
}

}  // namespace ek
