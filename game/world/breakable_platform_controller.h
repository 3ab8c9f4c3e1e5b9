#pragma once
/// A platform that crumbles under the hero: once its sensor feels the hero it shows its
/// damage pictures one by one (blinking from the middle one on), then drops away, and comes
/// back whole a few seconds later.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/data/enum_names.h"
#include "game/combat/tag_id.h"

namespace ek {
class Collider2D;
class SpriteRenderer;
}  // namespace ek
class LayerChecker;

enum class BreakablePlatformState { None = 0, StartBreaking = 1, Fall = 2 };

EK_ENUM_NAMES(BreakablePlatformState, {"None", BreakablePlatformState::None},
              {"StartBreaking", BreakablePlatformState::StartBreaking}, {"Fall", BreakablePlatformState::Fall})

class BreakablePlatformController : public ek::Component {
  EK_COMPONENT(BreakablePlatformController)

 public:
  /// Seconds from falling away to coming back.
  float respawnDelay = 3;
  /// Units the falling platform drops per frame.
  float fallSpeed = 1;
  TagId targetTag = TagId::Player;  // carried, not consulted
  ek::Handle<ek::SpriteRenderer> spriteHolder;
  ek::Handle<LayerChecker> playerChecker;
  /// Sprite names from intact to broken.
  std::vector<std::string> damageSprites;
  ek::Handle<ek::Collider2D> collider2D;
  ek::Vec3 spriteHolderInitialPosition;
  /// Seconds each damage picture shows.
  float damageDelay = 1;
  int middleSpriteNumber = 0;
  BreakablePlatformState breakablePlatformState = BreakablePlatformState::None;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override;
  void lateUpdate() override;

 private:
  void showDamage(std::size_t index);
  void blink(bool on);
  ek::Routine _Break();
};
