#pragma once
// Keeps the pictures of the equipped weapon and shield on a character rig in step with the
// hero's equipment: refreshed when it is enabled and whenever the hero's inventory changes.
// The status page uses it too, with the names of both beside the pictures.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/inventory/hero_inventory_repository_reporter.h"

namespace ek {
class Image;
class Text;
}  // namespace ek
namespace InventorySystem {
class MeleeWeaponObject;
class ShieldObject;
class ItemObject;
}  // namespace InventorySystem

/// A local position on the rig (kept in the data; the game does not read it).
struct AnimPositionData {
  float x = 0, y = 0;
  void declareFields(ek::Fields& f) { f("x", x)("y", y); }
};

class AnimationPosition : public ek::Component, public InventorySystem::HeroInventoryRepositoryReporter {
  EK_COMPONENT(AnimationPosition)
 public:
  /// What the hero holds, as last shown (null for an empty hand).
  InventorySystem::ShieldObject* shield = nullptr;
  InventorySystem::MeleeWeaponObject* primaryWeapon = nullptr;
  ek::Handle<ek::Image> weaponSprite, shieldSprite;
  /// Optional texts that name the weapon and the shield ("" for an empty hand).
  ek::Handle<ek::Text> weaponNameText, shieldNameText;
  ek::Handle<ek::GameObject> weaponObject, shieldObject;
  std::vector<AnimPositionData> weaponData, shieldData;

  /// Shows the equipped weapon's and shield's pictures, or none for an empty hand.
  void UpdateWeapons();
  void OnHeroInventoryUpdated() override { UpdateWeapons(); }

  void declareFields(ek::Fields& f) override;
  void onEnable() override { UpdateWeapons(); }
  void report(nlohmann::json& entry) const override;

 private:
  static void show(ek::Image* image, ek::Text* name, const InventorySystem::ItemObject* item);
};
