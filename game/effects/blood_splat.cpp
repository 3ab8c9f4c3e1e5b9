/*
 * Gives a blood splat a random look and lets it come to rest on the ground. Initialize picks the
 * picture, turn, tint and size. The first trigger or collision with something tagged Ground or
 * Spikes starts _Settle, which waits a random moment, then searches for ground near the splat. If
 * ground is found the splat loses its rigid body and stays; otherwise the whole object is
 * destroyed.
 */
#include "game/effects/blood_splat.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"

namespace {
constexpr float kLongSettleMin = 0.32f, kLongSettleMax = 0.6f;  // seconds, three times in four
constexpr float kShortSettleMax = 0.32f;
}  // namespace

void BloodSplat::declareFields(ek::Fields& f) {
  f("backgroundTint", backgroundTint)("minSizeMod", minSizeMod)("maxSizeMode", maxSizeMode)("sprites", sprites);
  f("splatLocation", splatLocation)("groundMask", groundMask);
}

void BloodSplat::awake() { spriteRenderer = gameObject().getComponentInChildren<ek::SpriteRenderer>(true); }

void BloodSplat::Initialize(SplatLocation location) {
  splatLocation = location;
  ek::Random& random = world().random();
  ek::SpriteRenderer* sprite = spriteRenderer.get();
  // The upper bound is exclusive: three pictures give an index of 0, 1 or 2.
  if (sprite && !sprites.empty()) sprite->sprite = sprites[static_cast<std::size_t>(random.range(0, static_cast<int>(sprites.size())))];
  transform().setLocalEulerAngles({0, 0, random.range(-360.0f, 360.0f)});
  if (location == SplatLocation::Background && sprite) {
    sprite->color = backgroundTint;
    sprite->sortingOrder = 0;
  }
  float size = random.range(minSizeMod, maxSizeMode);
  // The random factor multiplies the scale the object already has, so a scale of 2 and a factor of
  // 1.5 give 3.
  transform().setLocalScale(transform().localScale() * size);
}

void BloodSplat::onTriggerEnter2D(ek::Collider2D& other) { touch(other.gameObject()); }

void BloodSplat::onCollisionEnter2D(const ek::Collision2D& collision) {
  if (collision.gameObject) touch(*collision.gameObject);
}

void BloodSplat::touch(const ek::GameObject& other) {
  // Several contacts can arrive while the splat waits; settling_ is never reset, so just the first
  // one starts the routine.
  if (settling_ || (!other.compareTag("Ground") && !other.compareTag("Spikes"))) return;
  settling_ = true;
  startRoutine(_Settle());
}

ek::Routine BloodSplat::_Settle() {
  ek::Random& random = world().random();
  // The whole numbers drawn are -2, -1, 0 and 1, and three of those four choose the long wait.
  bool longWait = random.range(-2, 2) <= 0;
  co_await ek::Wait(longWait ? random.range(kLongSettleMin, kLongSettleMax) : random.range(0.0f, kShortSettleMax));
  ek::RigidBody2D* body = gameObject().getComponent<ek::RigidBody2D>();
  if (!body) co_await ek::NextFrame();
  ek::Collider2D* ground = ek::Physics2D::overlapCircle(transform().position().xy(), kGroundSearchRadius, groundMask);
  // Touching spikes starts the settling too, but only a collider tagged Ground within the search
  // radius lets the splat stay.
  if (!ground || !ground->gameObject().compareTag("Ground")) {
    world().destroy(&gameObject());
    co_return;
  }
  // Looked up again because a frame may have passed since the first lookup.
  if (body = gameObject().getComponent<ek::RigidBody2D>(); body) {
    body->setVelocity({});
    world().destroy(body);
  }
  settled_ = true;
}

void BloodSplat::report(nlohmann::json& entry) const {
  entry["bloodSplat"] = {{"splatLocation", ek::enumName(splatLocation)}, {"settled", settled_}};
}
