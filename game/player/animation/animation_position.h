#pragma once
// Keeps the pictures of the equipped weapon and shield on a character rig in step with the
// hero's equipment: refreshed when it is enabled and whenever the hero's inventory changes.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace ek {
class Image;
}

/// A local position on the rig (kept in the data; the game does not read it).
struct AnimPositionData {
  float x = 0, y = 0;
  void declareFields(ek::Fields& f) { f("x", x)("y", y); }
};

class AnimationPosition : public ek::Component {
  EK_COMPONENT(AnimationPosition)
 public:
  ek::Handle<ek::Image> weaponSprite, shieldSprite;
  ek::Handle<ek::GameObject> weaponObject, shieldObject;
  std::vector<AnimPositionData> weaponData, shieldData;

  /// Shows the equipped weapon's and shield's pictures, or none for an empty hand.
  void UpdateWeapons();
  /// The hero's inventory changed.
  void OnHeroInventoryUpdated() { UpdateWeapons(); }

  void declareFields(ek::Fields& f) override;
  void onEnable() override { UpdateWeapons(); }

 private:
  static void showPicture(ek::Image* image, const std::string& sprite);
};
