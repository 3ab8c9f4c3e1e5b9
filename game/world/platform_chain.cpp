#include "game/world/platform_chain.h"

#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/world/way_point_manager.h"

namespace {
constexpr float kArrivalDistance = 0.1f;
constexpr float kRiderProbeHeight = 0.3f;  // units above the deck where a rider stands
}

void GameObjectRotation::update() {
  if (activated) transform().rotate(eulers * (rotationSpeed * world().clock().deltaTime()));
}

void PlatformChainManager::declareFields(ek::Fields& f) {
  f("chainA", chainA)("chainB", chainB)("gearA", gearA)("gearB", gearB)("gearC", gearC)("gearD", gearD);
}

void PlatformChainManager::run(bool running) {
  for (const auto& chain : {chainA, chainB})
    if (ek::Animator* animator = chain.get()) animator->setSpeed(running ? 1.0f : 0.0f);
  for (const auto& gear : {gearA, gearB, gearC, gearD}) {
    GameObjectRotation* g = gear.get();
    if (!g) continue;
    if (running) g->Activate();
    else g->Desactivate();
  }
}

void PlatformChainTrapController::declareFields(ek::Fields& f) {
  f("platformChainManager", platformChainManager)("upSpeed", upSpeed)("downmSpeed", downmSpeed)("targetTag", targetTag);
  f("wayPointManager", wayPointManager);
}

void PlatformChainTrapController::report(nlohmann::json& entry) const {
  entry["chainLift"] = {{"goingUp", goingUp}, {"goingDown", goingDown}};
}

ek::Vec2 PlatformChainTrapController::point(int index) const {
  WayPointManager* points = wayPointManager.get();
  return points ? points->GetPoint(index) : transform().position().xy();
}

void PlatformChainTrapController::start() { currentPoint = point(0); }

void PlatformChainTrapController::onCollisionEnter2D(const ek::Collision2D& collision) {
  if (!collision.gameObject || !collision.gameObject->compareTag(ek::enumName(targetTag)) || goingUp) return;
  if (PlatformChainManager* chains = platformChainManager.get()) chains->Activate();
  goingUp = true;
  goingDown = false;
  currentPoint = point(1);
}

void PlatformChainTrapController::onCollisionExit2D(const ek::Collision2D& collision) {
  if (!collision.gameObject || !collision.gameObject->compareTag(ek::enumName(targetTag)) || goingDown) return;
  SinkBack();
}

void PlatformChainTrapController::SinkBack() {
  if (PlatformChainManager* chains = platformChainManager.get()) chains->Desactivate();
  goingDown = true;
  goingUp = false;
  currentPoint = point(0);
}

bool PlatformChainTrapController::riderAboard() const {
  const ek::Collider2D* deck = gameObject().getComponent<ek::Collider2D>();
  if (!deck) return true;
  ek::Bounds2D b = deck->bounds();
  ek::Vec2 center{(b.min.x + b.max.x) / 2, b.max.y + kRiderProbeHeight / 2};
  for (ek::Collider2D* c : ek::Physics2D::overlapBoxAll(center, {b.max.x - b.min.x, kRiderProbeHeight})) {
    ek::RigidBody2D* body = c->attachedRigidbody();
    const ek::GameObject& owner = body ? body->gameObject() : c->gameObject();
    if (owner.compareTag(ek::enumName(targetTag))) return true;
  }
  return false;
}

void PlatformChainTrapController::update() {
  if (!goingUp && !goingDown) {
    // A rider walking off a lift at rest does not always end its contact, so a lift resting
    // away from the bottom also looks for its rider itself.
    bool atBottom = ek::Vec2::distance(transform().position().xy(), point(0)) <= kArrivalDistance;
    if (!atBottom && !riderAboard()) SinkBack();
    return;
  }
  float distance = ek::Vec2::distance(transform().position().xy(), currentPoint);
  if (distance <= kArrivalDistance) {
    goingUp = goingDown = false;
    return;
  }
  // Straight up or down in the platform's own frame, never past the point.
  float step = std::fmin((goingUp ? upSpeed : downmSpeed) * world().clock().deltaTime(), distance);
  ek::Vec3 along = transform().transformDirection({0, goingUp ? 1.0f : -1.0f, 0});
  transform().translate(along * step);
}
