/*
 * Draws the held weapon and shield as two sprites over the body, giving each the in-hand frame
 * that bears the body frame's name. What is equipped is read from the world's equipment source at
 * awake and on each inventory update. Pose changes arrive through the animator's frame callback,
 * and lateUpdate catches the rest by comparing the body's sprite with shownFor_. Both routes end
 * in follow, which finds the body frame's name and sets both hands. A "CreateSwordEffect" message
 * spawns the swing effect separately from this.
 */
#include "game/combat/weapon_object_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/data_error.h"
#include "engine/render/pixel_look.h"
#include "engine/render/sprite.h"

namespace {

/// The look at `path`, or none (logged) when it cannot be read.
const ek::PixelLook* lookAt(const ek::World& world, const std::string& path) {
  // An unset path or one that is not a look gives null without a log entry; only a look that fails
  // to load is reported. Callers treat both as nothing to draw.
  if (path.empty() || !ek::isLookPath(path)) return nullptr;
  try {
    return &ek::loadPixelLook(world.options().dataDir, path);
  } catch (const ek::DataError& e) {
    ek::logError("WeaponObjectAnimationController: ", e.what());
    return nullptr;
  }
}

void show(ek::SpriteRenderer* hand, const std::string& frame) {
  if (!hand) return;
  // An empty hand draws nothing (a renderer without a picture would draw a placeholder box).
  hand->setEnabled(!frame.empty());
  hand->sprite = frame;
}

}  // namespace

// For look "Sword.look", item "Iron" and body frame "run_2" this tries "Iron/run_2", then "run_2",
// and returns "Sword.look#Iron/run_2" or "Sword.look#run_2". An empty result makes show() switch
// the hand off.
std::string WeaponObjectAnimationController::handFrame(const std::string& look,
                                                       const std::optional<CombatSystem2D::EquippedItemLook>& item,
                                                       const std::string& bodyFrame) const {
  if (!item || bodyFrame.empty()) return "";
  const ek::PixelLook* art = lookAt(world(), look);
  if (!art) return "";
  // The item's own colours; an item the look has no variant for is drawn in the plain ones.
  std::string variant = item->itemName + "/" + bodyFrame;
  if (art->frameIndex(variant) >= 0) return look + "#" + variant;
  if (art->frameIndex(bodyFrame) >= 0) return look + "#" + bodyFrame;
  return "";
}

void WeaponObjectAnimationController::follow(ek::SpriteRenderer& body) {
  // Recorded before the lookup, so a body sprite that yields no frame name is not looked up again
  // on every lateUpdate.
  shownFor_ = body.sprite;
  std::string bodyFrame;
  ek::SpriteRef ref = ek::SpriteRef::parse(body.sprite);
  if (const ek::PixelLook* art = lookAt(world(), ref.path)) {
    // A sprite reference can give its cell by name or by index. The index is checked against the
    // look's frame list before use; when neither fits, bodyFrame stays empty and both hands are
    // hidden.
    if (!ref.cellName.empty()) bodyFrame = ref.cellName;
    else if (ref.cell >= 0 && ref.cell < static_cast<int>(art->frameNames.size())) bodyFrame = art->frameNames[static_cast<std::size_t>(ref.cell)];
  }
  show(weaponSprite.get(), handFrame(weaponLook, primaryWeapon, bodyFrame));
  show(shieldSprite.get(), handFrame(shieldLook, shield, bodyFrame));
}

void WeaponObjectAnimationController::awake() {
  if (auto* animator = gameObject().getComponent<ek::Animator>()) animator->onFrameShown = [this] { followBody(); };
  UpdateWeapons();
}

// The callback set in awake captures this object, so it has to be cleared before the object goes
// or the animator would call into a destroyed component.
void WeaponObjectAnimationController::onDestroy() {
  if (auto* animator = gameObject().getComponent<ek::Animator>()) animator->onFrameShown = nullptr;
}

void WeaponObjectAnimationController::followBody() {
  if (auto* body = gameObject().getComponent<ek::SpriteRenderer>()) follow(*body);
}

void WeaponObjectAnimationController::lateUpdate() {
  auto* body = gameObject().getComponent<ek::SpriteRenderer>();
  if (!body) return;
  if (body->sprite != shownFor_) follow(*body);
  for (const auto& hand : {weaponSprite, shieldSprite})
    if (ek::SpriteRenderer* sprite = hand.get()) {
      // Copied every frame, not only on a new pose, because a fade or flash can change while the
      // sprite stays the same. Only the alpha of the colour is taken, so the hands keep their own
      // tint.
      sprite->size = body->size;
      sprite->pivot = body->pivot;
      sprite->color.a = body->color.a;
      sprite->flashAmount = body->flashAmount;
      sprite->flashColor = body->flashColor;
    }
}

CombatSystem2D::IHeroEquipmentSource* WeaponObjectAnimationController::equipment() const {
  return world().findObjectOfType<CombatSystem2D::IHeroEquipmentSource>();
}

void WeaponObjectAnimationController::UpdateWeapons() {
  CombatSystem2D::IHeroEquipmentSource* source = equipment();
  primaryWeapon = source ? source->GetPrimaryWeaponLook() : std::nullopt;
  shield = source ? source->GetShieldLook() : std::nullopt;
  // Redraws without the shownFor_ test, since the item can change while the body holds the same
  // frame. It must come after both slots are set, because follow reads them.
  followBody();
  if (source) currentCharacterId = source->GetCurrentCharacterId();
}

void WeaponObjectAnimationController::CreateSwordEffect() {
  CombatSystem2D::IHeroEquipmentSource* source = equipment();
  if (!source || !primaryWeapon) return;
  std::string effect = source->GetAttackEffectPrefab();
  if (effect.empty()) return;
  ek::GameObject* pivot = effectPivot.get();
  // Without a pivot the effect appears at this object's own position.
  world().instantiate(effect, pivot ? pivot->transform().position() : transform().position());
}

void WeaponObjectAnimationController::report(nlohmann::json& entry) const {
  auto drawn = [](const ek::Handle<ek::SpriteRenderer>& hand) {
    const ek::SpriteRenderer* sprite = hand.get();
    // A hidden hand is reported as an empty string.
    return sprite && sprite->enabled() ? sprite->sprite : std::string();
  };
  entry["weaponObjectAnimation"] = {{"weapon", primaryWeapon ? primaryWeapon->itemName : ""},
                                    {"shield", shield ? shield->itemName : ""},
                                    {"weaponDrawn", drawn(weaponSprite)},
                                    {"shieldDrawn", drawn(shieldSprite)}};
}

bool WeaponObjectAnimationController::onMessage(std::string_view name, const ek::MessageArg& /*arg*/) {
  if (name != "CreateSwordEffect") return false;
  CreateSwordEffect();
  return true;
}
