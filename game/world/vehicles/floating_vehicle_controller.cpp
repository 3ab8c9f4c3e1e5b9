/*
 * Each frame, lateUpdate reads the three hero sensors, decides whether the vehicle is ridden,
 * updates its tilt, moves it, and only then picks the path direction, which the next frame's move
 * uses. Contact and damage callbacks change the shared health, rider and explosion flags from
 * outside that sequence, and two routines handle the delayed path start and the end of an
 * explosion. awake stores the starting settings and RestartObject puts them back; both end in
 * setUp, which derives limits, flames and visibility. Once destroyed is set, lateUpdate does
 * nothing except honour a restart request.
 */
#include "game/world/vehicles/floating_vehicle_controller.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/audio/audio_manager.h"
#include "game/audio/sfx.h"
#include "game/camera/camera_controller.h"
#include "game/camera/smooth_damp.h"
#include "game/combat/damage_feedback_effect.h"
#include "game/player/animation/animator_controller.h"
#include "game/player/sensors/layer_checker.h"
#include "game/world/way_point_manager.h"

namespace {
constexpr float kTiltSmoothTime = 0.3f;    // seconds
constexpr float kExplosionDelay = 1;       // seconds of flashing before it blows up
constexpr float kExplosionHeight = 0.3f;   // units above the vehicle
constexpr float kHomeHeightSlack = 0.1f;   // units
constexpr float kReachedDistance = 0.5f;   // units from a path point
constexpr float kTurnThreshold = 0.3f;     // of the path direction's x

struct Balance {
  float left, right;
  AnimationSize flame;
};

// Right types allow more tilt to the left, and left types mirror them: RightNormal gives 57 and
// 45, LeftNormal 45 and 57. None gives 0 on both sides, which keeps UpdateBalance from tilting the
// vehicle at all.
Balance balanceOf(CenterMassType type) {
  switch (type) {
    case CenterMassType::None: return {0, 0, AnimationSize::Normal};
    case CenterMassType::CentralEasy: return {15, 15, AnimationSize::Normal};
    case CenterMassType::CentralNormal: return {34, 34, AnimationSize::Big};
    case CenterMassType::CentralHard: return {78, 78, AnimationSize::VeryBig};
    case CenterMassType::RightEasy: return {33, 20, AnimationSize::Normal};
    case CenterMassType::RightNormal: return {57, 45, AnimationSize::Big};
    case CenterMassType::RightHard: return {90, 60, AnimationSize::VeryBig};
    case CenterMassType::LeftEasy: return {20, 33, AnimationSize::Normal};
    case CenterMassType::LeftNormal: return {45, 57, AnimationSize::Big};
    case CenterMassType::LeftHard: return {60, 90, AnimationSize::VeryBig};
  }
  return {0, 0, AnimationSize::Normal};
}

// Scales both limits, so a heavier vehicle tilts less: RightNormal with Heavy ends at 57 * 0.35 =
// 19.95 left and 45 * 0.35 = 15.75 right.
float weightFactor(VehicleWeight weight) {
  switch (weight) {
    case VehicleWeight::Light: return 1;
    case VehicleWeight::Middle: return 0.45f;
    case VehicleWeight::Heavy: return 0.35f;
  }
  return 1;
}
}  // namespace

void FloatingVehicleController::declareFields(ek::Fields& f) {
  f("floatingVehicleType", floatingVehicleType)("fuelLevel", fuelLevel)("healthLevel", healthLevel);
  f("vehicleWeight", vehicleWeight)("centerMassType", centerMassType)("followPointsInLoop", followPointsInLoop);
  f("stopOnFinalWayPoint", stopOnFinalWayPoint)("vehicleSkinId", vehicleSkinId)("vehicleSkin", vehicleSkin);
  f("damageFeedbackEffect", damageFeedbackEffect)("explosionEffect", explosionEffect)("fireA", fireA)("fireB", fireB);
  f("playerCheckerA", playerCheckerA)("playerCheckerCentral", playerCheckerCentral)("playerCheckerB", playerCheckerB);
  f("rotationSpeed", rotationSpeed)("maxRotationRight", maxRotationRight)("maxRotationLeft", maxRotationLeft);
  f("spriteHolder", spriteHolder)("turbineSfx", turbineSfx)("damageSfx", damageSfx);
  f("delayActivateFollowPoints", delayActivateFollowPoints)("wayPointManager", wayPointManager);
  f("speedFalling", speedFalling)("moveSpeed", moveSpeed);
}

void FloatingVehicleController::report(nlohmann::json& entry) const {
  entry["vehicle"] = {{"healthLevel", ek::enumName(healthLevel)},
                      {"fuelLevel", ek::enumName(fuelLevel)},
                      {"destroyed", destroyed},
                      {"playerIsOnVehicle", playerIsOnVehicle},
                      {"activeFollowPoints", activeFollowPoints},
                      {"angle", angle},
                      {"fireColor", ek::enumName(fireColor)}};
}

void FloatingVehicleController::awake() {
  // Must be read before setUp, because UpdateBalance writes the yaw back from this flag and would
  // turn a left-facing vehicle round.
  isFacingRight = !transform().facesLeft();
  if (!vehicleSkin) vehicleSkin = gameObject().getComponentInChildren<VehicleSkin>(true);
  if (!spriteHolder) spriteHolder = gameObject().getComponentInChildren<ek::SpriteRenderer>(true);
  if (VehicleSkin* skin = vehicleSkin.get()) skin->ChangeSprites(vehicleSkinId);
  saved_ = {floatingVehicleType, fuelLevel, healthLevel, centerMassType, transform().position().xy()};
  if (WayPointManager* path = wayPointManager.get()) saved_.target = path->GetCurrentPoint();
  currentTargetPoint = saved_.target;
  if (floatingVehicleType != FloatingVehicleType::Static)
    transform().setPosition({currentTargetPoint.x, currentTargetPoint.y, 0});
  // Recorded after the snap to the path: a restart returns here, and UpdateRider climbs back to
  // this height.
  initialPosition_ = transform().position().xy();
  playerCollisionOnVehicle = false;
  setUp();
}

void FloatingVehicleController::RestartObject() {
  floatingVehicleType = saved_.type;
  fuelLevel = saved_.fuel;
  healthLevel = saved_.health;
  centerMassType = saved_.centerMass;
  // Cancels a running countdown or path delay. A cancelled _Explode does not reach its own reset,
  // so isGoingToExplode is cleared by hand; left set, it would stop UpdateHealth from starting
  // another explosion.
  stopAllRoutines();
  isGoingToExplode = false;
  transform().setPosition({initialPosition_.x, initialPosition_.y, 0});
  if (WayPointManager* path = wayPointManager.get()) path->RestartWayPoints();
  directionPath = directionWeight = {};
  currentTargetPoint = saved_.target;
  activeToFollowPoints = false;
  playerCollisionOnVehicle = false;
  setUp();
}

// InitBalance has to run before InitFlames, which compares the tilt limits it sets.
void FloatingVehicleController::setUp() {
  UpdateHealth();
  InitBalance();
  InitFlames();
  startRoutine(_PathDelay());
}

ek::Routine FloatingVehicleController::_PathDelay() {
  activeFollowPoints = false;
  co_await ek::Wait(delayActivateFollowPoints);
  activeFollowPoints = true;
}

void FloatingVehicleController::InitBalance() {
  // With no side touched this reads no limit, so it can run before the limits are computed; it
  // also re-arms the boarding contact.
  UpdateBalance(false, false, false);
  if (AudioManager* audio = turbineSfx.empty() ? nullptr : AudioManager::instance())
    audio->PlaySfx(gameObject(), turbineSfx, true);
  Balance balance = balanceOf(centerMassType);
  float weight = weightFactor(vehicleWeight);
  // Replaces the configured limits, on creation and on each restart.
  maxRotationLeft = balance.left * weight;
  maxRotationRight = balance.right * weight;
}

void FloatingVehicleController::InitFlames() {
  // Only the target is levelled; rotation.z keeps its value, so after a restart the tilt eases
  // back instead of jumping.
  targetRotation = {};
  angle = 0;
  switch (fuelLevel) {
    case FuelLevel::AlmostEmpty: fireColor = AnimationColor::Green; break;
    case FuelLevel::Middle: fireColor = AnimationColor::Purple; break;
    case FuelLevel::Full: fireColor = AnimationColor::Blue; break;
  }
  if (healthLevel == HealthLevel::Midle) fireColor = AnimationColor::Orange;
  // Equal limits leave both flames Small. Facing right, a Light RightNormal has 45 right against
  // 57 left, so fireA gets Big and fireB stays Small.
  AnimationSize size = balanceOf(centerMassType).flame, a = AnimationSize::Small, b = AnimationSize::Small;
  // The heavier side's flame burns bigger; which flame that is depends on the facing.
  if (maxRotationRight < maxRotationLeft) (isFacingRight ? a : b) = size;
  else if (maxRotationRight > maxRotationLeft) (isFacingRight ? b : a) = size;
  if (VehicleFire* fire = fireA.get()) fire->Play(fireColor, a);
  if (VehicleFire* fire = fireB.get()) fire->Play(fireColor, b);
}

void FloatingVehicleController::setSpriteShown(bool shown) {
  if (ek::SpriteRenderer* sprite = spriteHolder.get()) sprite->setEnabled(shown);
}

void FloatingVehicleController::UpdateHealth() {
  CombatSystem2D::DamageFeedbackEffect* flash = damageFeedbackEffect.get();
  switch (healthLevel) {
    case HealthLevel::Full:
      destroyed = false;
      setSpriteShown(true);
      if (flash) flash->StopBlinkDamageEffect();
      break;
    case HealthLevel::Midle:
      destroyed = false;
      setSpriteShown(true);
      break;
    case HealthLevel::AlmostEmpty:
      // Only one countdown may run at a time; the flag stays set until _Explode finishes or
      // RestartObject cancels it.
      if (isGoingToExplode) break;
      isGoingToExplode = true;
      setSpriteShown(true);
      if (flash) flash->PlayBlinkDamageEffect();
      startRoutine(_Explode());
      break;
    case HealthLevel::Empty: break;
  }
}

ek::Routine FloatingVehicleController::_Explode() {
  // Health reads Empty from the start of the countdown while destroyed waits for its end, so
  // lateUpdate keeps running during that second.
  healthLevel = HealthLevel::Empty;
  co_await ek::Wait(kExplosionDelay);
  if (auto* flash = damageFeedbackEffect.get()) flash->StopBlinkDamageEffect();
  isGoingToExplode = false;
  destroyed = true;
  setSpriteShown(false);
  if (AudioManager* audio = AudioManager::instance()) audio->StopSfx(gameObject(), turbineSfx);
  if (!explosionEffect.empty()) {
    ek::Vec3 at = transform().position();
    world().instantiate(explosionEffect, {at.x, at.y + kExplosionHeight, 0});
  }
  if (CameraController* camera = CameraController::instance()) camera->ShakeVerticalCameraSmooth();
}

void FloatingVehicleController::lateUpdate() {
  // Tested before destroyed, since a wreck could otherwise not be restarted through this flag.
  if (restartObject) {
    restartObject = false;
    RestartObject();
  }
  if (destroyed) return;
  const bool a = touching(playerCheckerA), central = touching(playerCheckerCentral), b = touching(playerCheckerB);
  const bool anyone = a || central || b;
  UpdateRider(anyone);
  UpdateBalance(a, b, anyone);
  Move();
  if (activeFollowPoints) FollowPath();
}

// Riding needs a sensor touch and an accepted contact together, so a hero who is only within
// sensor reach does not make the vehicle sink.
void FloatingVehicleController::UpdateRider(bool anyone) {
  playerIsTouchingLayer = anyone;
  playerIsOnVehicle = anyone && playerCollisionOnVehicle;
  if (!anyone && collisionGameObject) release();
  float height = transform().position().y, home = initialPosition_.y;
  switch (fuelLevel) {
    case FuelLevel::Full: directionWeight = {}; break;
    case FuelLevel::Middle:
      // Sinks under the hero and climbs back to where it floats once left alone.
      if (playerIsOnVehicle) directionWeight = {0, -1};
      else if (std::fabs(height - home) > kHomeHeightSlack) directionWeight = {0, height < home ? 1.0f : -1.0f};
      else directionWeight = {};
      break;
    case FuelLevel::AlmostEmpty: directionWeight = playerIsOnVehicle ? ek::Vec2{0, -1} : ek::Vec2{}; break;
  }
}

void FloatingVehicleController::UpdateBalance(bool touchingA, bool touchingB, bool anyone) {
  factor = 0;
  // The flag blocks OnPhysicsEnter, so clearing it here lets the hero board again even if no exit
  // contact was handled.
  if (damageSfxWasPlayed && !anyone) damageSfxWasPlayed = false;
  if (touchingA) factor = -1;
  if (touchingB) factor = 1;
  if (factor != 0) {
    // Facing left the vehicle is mirrored, so the limits swap sides.
    float towards = isFacingRight ? maxRotationLeft : maxRotationRight;
    float away = isFacingRight ? maxRotationRight : maxRotationLeft;
    if ((angle < towards && factor > 0) || (factor < 0 && angle > factor * away)) angle += rotationSpeed * factor;
    targetRotation.z = angle;
  }
  rotation.z = SmoothDamp(rotation.z, targetRotation.z, rotationVel.z, kTiltSmoothTime, world().clock().deltaTime());
  transform().setLocalEulerAngles({targetRotation.x, isFacingRight ? 0.0f : 180.0f, rotation.z});
}

// Sinking and path travel add up: a weight direction of (0, -1) at speed 1 and a path direction of
// (1, 0) at speed 2 give (2, -1) units per second.
void FloatingVehicleController::Move() {
  ek::Vec2 velocity = directionWeight * speedFalling + directionPath * moveSpeed;
  transform().translate(velocity * world().clock().deltaTime());
  if (directionPath == ek::Vec2{}) return;
  float x = directionPath.normalized().x;
  if (x > kTurnThreshold) face(true);
  else if (x < -kTurnThreshold) face(false);
}

// Only records the side; UpdateBalance applies the yaw and swaps the limits on the next frame.
void FloatingVehicleController::face(bool right) { isFacingRight = right; }

void FloatingVehicleController::FollowPath() {
  switch (floatingVehicleType) {
    case FloatingVehicleType::Static: return;
    case FloatingVehicleType::FollowPathAutonomous: break;
    case FloatingVehicleType::FollowPathActivateByPlayer:
      // One ride is enough to start the trip: the flag stays set after the hero leaves, until
      // RestartObject clears it.
      if (playerIsOnVehicle) activeToFollowPoints = true;
      if (!activeToFollowPoints) return;
      break;
    case FloatingVehicleType::FollowPathWithPlayer:
      if (!playerIsOnVehicle) {
        // Without this, Move would keep using the last direction after the hero steps off.
        directionPath = {};
        return;
      }
      break;
  }
  ek::Vec2 toTarget = currentTargetPoint - transform().position().xy();
  directionPath = toTarget.normalized();
  distanceTarget = toTarget.length();
  // An x of 0.3 or less means the course is within about 17 degrees of vertical.
  if (std::fabs(directionPath.x) <= kTurnThreshold) {
    if (VehicleFire* fire = fireA.get()) fire->Stop();
    if (VehicleFire* fire = fireB.get()) fire->Stop();
  }
  if (distanceTarget >= kReachedDistance) return;
  WayPointManager* path = wayPointManager.get();
  if (!path) return;
  // Must be asked before GetNextPoint advances the index. With three points the index is 3 on
  // reaching the last one, so this is true and the next request wraps to the first.
  bool reachedLast = path->IsLastPoint();
  if (reachedLast && stopOnFinalWayPoint) {
    // The end of the line: it stays at its last point (with whoever rides it).
    directionPath = {};
    activeFollowPoints = false;
    return;
  }
  currentTargetPoint = path->GetNextPoint();
  // Without looping the vehicle jumps straight to the first point; with looping it travels there.
  // stopOnFinalWayPoint overrides both.
  if (reachedLast && !followPointsInLoop) {
    targetRotation.z = 0;
    transform().setPosition({currentTargetPoint.x, currentTargetPoint.y, 0});
  }
}

// Unparents the rider only while it still hangs under this vehicle, so a parent set elsewhere is
// kept. The handle is cleared even when it no longer yields an object.
void FloatingVehicleController::release() {
  if (ek::GameObject* rider = collisionGameObject.get()) {
    if (rider->transform().parent() == &transform()) rider->transform().setParent(nullptr);
    if (rider->compareTag("Player")) world().keepAcrossLoads(rider);
  }
  collisionGameObject.reset();
}

// The vehicle and its child colliders can report the same landing, so damageSfxWasPlayed lets only
// the first contact through. Boarding at Midle starts the countdown; at Full it does no harm.
void FloatingVehicleController::OnPhysicsEnter(ek::GameObject& other) {
  if (!other.compareTag("Player") || damageSfxWasPlayed) return;
  if (healthLevel == HealthLevel::Midle) {
    healthLevel = HealthLevel::AlmostEmpty;
    UpdateHealth();
  }
  damageSfxWasPlayed = true;
  if (!collisionGameObject) {
    collisionGameObject = &other;
    playerCollisionOnVehicle = true;
  }
  other.transform().setParent(&transform());
  PlaySfx(damageSfx);
}

void FloatingVehicleController::OnPhysicsExit(ek::GameObject& other) {
  if (!other.compareTag("Player") || !damageSfxWasPlayed) return;
  // Leaving one collider is not leaving the vehicle, so an exit is ignored while a sensor still
  // touches the hero.
  if (touching(playerCheckerA) || touching(playerCheckerCentral) || touching(playerCheckerB)) return;
  playerCollisionOnVehicle = false;
  release();
  damageSfxWasPlayed = false;
}

void FloatingVehicleController::OnTakeDamage() {
  // Middle and Heavy vehicles ignore hits, while a single hit takes a Light one from Full or Midle
  // straight to the countdown.
  if (healthLevel == HealthLevel::AlmostEmpty || vehicleWeight != VehicleWeight::Light) return;
  if (destroyed || isGoingToExplode) return;  // a wreck, or one about to be, cannot blow up again
  activeFollowPoints = false;
  directionPath = {};
  healthLevel = HealthLevel::AlmostEmpty;
  UpdateHealth();
}

void FloatingVehicleController::onCollisionEnter2D(const ek::Collision2D& collision) {
  if (collision.collider) OnPhysicsEnter(ContactObject(*collision.collider));
}
void FloatingVehicleController::onCollisionExit2D(const ek::Collision2D& collision) {
  if (collision.collider) OnPhysicsExit(ContactObject(*collision.collider));
}
void FloatingVehicleController::onTriggerEnter2D(ek::Collider2D& other) { OnPhysicsEnter(ContactObject(other)); }
void FloatingVehicleController::onTriggerExit2D(ek::Collider2D& other) { OnPhysicsExit(ContactObject(other)); }
