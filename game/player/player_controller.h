#pragma once
/// The hero. This is the part the game flow needs while the hero itself is being built: the
/// single instance (created from "Hero/Hero" on the first floor after the title), hiding it
/// during a scene change, moving it to a point, and the restart from its saved variables.

#include "engine/core/component.h"

class PlayerController : public ek::Component {
  EK_COMPONENT(PlayerController)

 public:
  static constexpr const char* kTemplatePath = "Hero/Hero";
  /// The hero: the registered one, else one found in the loaded scenes, else — outside menu
  /// scenes — a new one from the template at the spawn position of the last scene portal
  /// that has one (the origin when none has). Null in menu scenes without a hero.
  static PlayerController* instance();

  /// True while the hero's sprite is made fully transparent.
  bool spriteHidden = false;

  void awake() override;
  void report(nlohmann::json& entry) const override;

  /// Makes the sprite fully transparent, except on Floor1.
  void Hide();
  /// Reloads the saved variables (the saved position when the saved scene is this one) and
  /// tells every IPlayerStateReporter that the hero is reborn.
  void RestartGameObject();
  /// Puts the hero at (x, y, 0).
  void UpdatePosition(float x, float y);

 private:
  void setSpriteAlpha(float alpha);
};
