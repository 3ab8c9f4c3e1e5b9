#pragma once
/// The checkpoint of a floor: a fireplace. When the hero stands at it and presses down, the
/// hero kneels, the floor and the hero's position are saved in the current slot, the fire goes
/// out with a flash and the level-up screen opens. When that screen closes the hero rises,
/// the fire is lit again and, once the flash is over, the fireplace can be used again.
/// Placed in scenes only, never created from a template; it ends with its scene.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/ui/level_up_screen_reporter.h"

class LayerChecker;

class FirePlaceController : public ek::Component, public ILevelUpScreenReporter {
  EK_COMPONENT(FirePlaceController)

 public:
  /// Seconds from the press (or the relight call) to the flash, and from the flash to the
  /// level-up screen (or to being usable again).
  static constexpr float kBeforeFlashSeconds = 0.3f;
  static constexpr float kAfterFlashSeconds = 1.3f;
  /// Seconds from the screen's closing to the hero's rise.
  static constexpr float kBeforeRiseSeconds = 0.3f;

  /// Accepts the hero; clear from a press until the relit fire's flash is over.
  bool active = true;
  /// The burning fire, off while the hero rests.
  ek::Handle<ek::GameObject> fire;
  /// The flash shown when the fire goes out and when it is lit; it switches itself off.
  ek::Handle<ek::GameObject> effect;
  /// Played with the flash.
  std::string effectSfx;
  /// The zone in front of the fireplace that finds the hero.
  ek::Handle<LayerChecker> playerChecker;
  /// The directional input of this frame.
  float movementDirection_x = 0;
  float movementDirection_y = 0;
  // Kept with the fireplace's data; the checkpoint's behaviour does not use them.
  bool gameStarted = false;
  float initialPosition_x = 0;
  float initialPosition_y = 0;
  float moveSpeed = 10;

  /// The checkpoint of the loaded scenes, or null.
  static FirePlaceController* instance();

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override;
  void update() override;

  /// Lights the fire again (the hero calls it as it rises).
  void ShowFirePlace() { startRoutine(_ShowFirePlace()); }
  /// Puts the fire out and opens the level-up screen.
  void HideFirePlace() { startRoutine(_HideFirePlace()); }
  /// Reads the directional input: the touch pad on Android, the "Horizontal" and "Vertical"
  /// axes on PC.
  void HandleControls();
  /// The level-up screen has closed: the hero rises.
  void OnCloseLevelUpScreen() override { startRoutine(_FinishPray()); }

 private:
  /// The hero is at the fireplace, alive, in game, and down is pressed.
  bool heroKneels() const;
  /// Saves the floor and `position` as the slot's checkpoint.
  void SaveCheckpoint(ek::Vec3 position);
  /// Fire off or on, with the flash, the camera's jolt and the sound.
  void Flash(bool fireOn);
  ek::Routine _HideFirePlace();
  ek::Routine _ShowFirePlace();
  ek::Routine _FinishPray();
};
