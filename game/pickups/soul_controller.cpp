#include "game/pickups/soul_controller.h"

#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "game/audio/sfx.h"

namespace {

// A soul homes in only on a hero this near (units).
constexpr float kHomingRange = 10;
// Released souls spread a little: a whole unit to the left or none, and up or down this much.
constexpr float kScatterY = 0.2f;
// Chances of the release and absorption sounds.
constexpr float kReleaseSoundChance = 0.5f;
constexpr int kAbsorbSoundIn = 4, kAbsorbSoundOf = 9;

}  // namespace

void SoulController::declareFields(ek::Fields& f) {
  f("delayActivationMax", delayActivationMax)("speed", speed)("active", active)("targetTag", targetTag)("sfx", sfx)(
      "absorbSfx", absorbSfx)("consumeSoul", consumeSoul)("offset", offset);
}

void SoulController::report(nlohmann::json& entry) const { entry["soul"] = {{"active", active}}; }

void SoulController::Activate() {
  if (world().random().value() < kReleaseSoundChance) PlaySfx(sfx);
  scatter();
  startRoutine(_Activate());
}

void SoulController::ActivateOnWorld() {
  scatter();
  startRoutine(_Activate());
}

void SoulController::scatter() {
  ek::Vec3 p = transform().position();
  p.x += static_cast<float>(world().random().range(-1, 1));
  p.y += world().random().range(-kScatterY, kScatterY);
  transform().setPosition(p);
}

ek::Routine SoulController::_Activate() {
  active = false;
  co_await ek::Wait(world().random().range(delayActivationMax - 1, delayActivationMax));
  active = true;
}

ek::GameObject* SoulController::liveTarget() {
  ek::GameObject* t = target_.get();
  if (!t) {
    t = world().findWithTag(ek::enumName(targetTag));
    target_ = t;
  }
  return heroIsDead_ ? nullptr : t;
}

void SoulController::update() {
  if (!active) return;
  ek::GameObject* t = liveTarget();
  if (!t) return;
  ek::Vec3 here = transform().position();
  ek::Vec3 goal = t->transform().position() + offset;
  ek::Vec2 toward = (goal - here).xy();
  if ((t->transform().position() - here).xy().length() > kHomingRange) return;
  ek::Vec2 step = toward.normalized() * (speed * world().clock().deltaTime());
  if (step.length() > toward.length()) step = toward;  // arrive, do not overshoot
  transform().setPosition({here.x + step.x, here.y + step.y, here.z});
}

void SoulController::onTriggerEnter2D(ek::Collider2D& other) {
  ek::GameObject& object = other.gameObject();
  if (!object.compareTag(ek::enumName(targetTag)) || isDestroyed() || gameObject().isDestroyed()) return;
  // The souls a hero spills as it dies fall onto its body; they wait for its return.
  if (heroIsDead_) return;
  auto* receiver = object.getComponent<ISoulReporter>();
  if (!receiver) return;
  if (world().random().range(0, kAbsorbSoundOf) < kAbsorbSoundIn) PlaySfx(absorbSfx);
  if (!consumeSoul.empty()) world().instantiate(consumeSoul, transform().position());
  receiver->OnReceiveSoul();
  world().destroy(&gameObject());
}
