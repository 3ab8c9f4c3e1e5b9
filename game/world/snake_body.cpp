/*
 * Each part steers by the part named in nextBodyPart, so movement passes down the chain link by
 * link, smoothed at each one. The head only gathers the parts in a container and destroys them
 * through it.
 */
#include "game/world/snake_body.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/camera/smooth_damp.h"

void SnakeHeadController::BuildSnakeBody() {
  if (destroyed || snakeBody) return;
  ek::GameObject* body = world().createObject(gameObject().name + "Body");
  // Placed before the parts join, since moving it afterwards would carry them along.
  body->transform().setPosition(transform().position());
  for (const ek::Handle<SnakeBodyController>& part : snakeBodyParts)
    if (SnakeBodyController* p = part.get()) p->transform().setParent(&body->transform());
  snakeBody = body;
}

void SnakeHeadController::DestroySnakeBody() {
  if (!snakeBody) BuildSnakeBody();
  // Set after the build, because BuildSnakeBody refuses to work once this is true.
  destroyed = true;
  if (ek::GameObject* body = snakeBody.get()) world().destroy(body);
}

void SnakeBodyController::declareFields(ek::Fields& f) {
  f("canMoveFree", canMoveFree)("nextBodyPart", nextBodyPart)("moveOffset", moveOffset);
  f("movementRange", movementRange)("smothMoveFactor", smothMoveFactor)("size", size)("offsetSize", offsetSize);
}

void SnakeBodyController::awake() {
  initialPosition = transform().position().xy();
  if (canMoveFree) {
    size = {0, 0};
    moveOffset = {1, 1};
  }
}

void SnakeBodyController::update() {
  SnakeBodyController* next = nextBodyPart.get();
  // A part with nothing ahead does not move itself; it leads the others.
  if (!next) return;
  ek::Vec2 here = transform().position().xy();
  ek::Vec2 ahead = next->transform().position().xy();
  direction = (ahead - here).normalized();
  targetRotation = {next->transform().eulerAngles().z, 0};
  // When two parts coincide there is no direction, so the last usable one is kept and a free part
  // still holds its distance.
  if (direction.length() > 0.1f) directionNotZero = direction;
  if (canMoveFree) {
    // With the part ahead at x 5, this one at x 2 and a range of 1, the target is x 4.
    movingOffset = directionNotZero * movementRange;
    targetPosition = ahead - movingOffset;
  } else {
    // Starting at x 10 with size 2 and offsetSize 1, the part stays between 7 and 13; a wanted x
    // of 19 becomes 13.
    float reachX = size.x + offsetSize.x, reachY = size.y + offsetSize.y;
    targetPosition = {ek::clamp(ahead.x - moveOffset.x, initialPosition.x - reachX, initialPosition.x + reachX),
                      ek::clamp(ahead.y - moveOffset.y, initialPosition.y - reachY, initialPosition.y + reachY)};
  }
  float dt = world().clock().deltaTime();
  // vel carries the smoothing speed from frame to frame, so it must not be reset between calls.
  transform().setPosition(SmoothDamp(transform().position(), ek::Vec3(targetPosition), vel, smothMoveFactor, dt));
  currentRotation.x = SmoothDamp(currentRotation.x, targetRotation.x, rotationVel.x, smothMoveFactor, dt);
  transform().setEulerAngles({0, 0, currentRotation.x});
}
