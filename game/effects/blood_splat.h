#pragma once
/// A splat of blood: a random picture, turn and size; it settles where it lands on the
/// ground and disappears where it finds none (spikes, walls).

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/data/enum_names.h"
#include "engine/data/layer_mask.h"

namespace ek {
class SpriteRenderer;
class Collider2D;
struct Collision2D;
}  // namespace ek

class BloodSplat : public ek::Component {
  EK_COMPONENT(BloodSplat)

 public:
  enum class SplatLocation { Foreground = 0, Background = 1 };

  static constexpr float kGroundSearchRadius = 0.2f;

  ek::Color backgroundTint = ek::Color::white();
  float minSizeMod = 0.8f;
  float maxSizeMode = 1.5f;
  /// Pictures to choose from; empty keeps the child sprite's own.
  std::vector<std::string> sprites;
  SplatLocation splatLocation = SplatLocation::Foreground;
  /// The child sprite, fetched when created.
  ek::Handle<ek::SpriteRenderer> spriteRenderer;
  ek::LayerMask groundMask;

  void declareFields(ek::Fields& f) override;
  void awake() override;
  void report(nlohmann::json& entry) const override;
  void onTriggerEnter2D(ek::Collider2D& other) override;
  void onCollisionEnter2D(const ek::Collision2D& collision) override;

  void Initialize(SplatLocation location);
  /// True once it lies still on the ground.
  bool settled() const { return settled_; }

 private:
  void touch(const ek::GameObject& other);
  ek::Routine _Settle();
  bool settling_ = false;
  bool settled_ = false;
};

EK_ENUM_NAMES(BloodSplat::SplatLocation, {"Foreground", BloodSplat::SplatLocation::Foreground},
              {"Background", BloodSplat::SplatLocation::Background})
