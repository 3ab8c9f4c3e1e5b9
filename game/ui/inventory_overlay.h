#pragma once
// What the two inventory overlays share: a full-screen canvas on its own sorting layer that
// fades in, holds the game still while it is shown (nobody fights a hero who is shopping or
// sorting the bag), closes on "Cancel" (when no dialog is open over it), and fades out and
// destroys itself when hidden; the next use of the overlay creates a fresh one.

#include <string>

#include "engine/core/component.h"
#include "game/effects/canvas_fade_effect.h"
#include "game/ui/game_time_hold.h"

class InventoryOverlay : public ek::Component {
 public:
  ek::Handle<CanvasFadeEffect> canvasFadeEffect;
  std::string showScreenSfx, hideScreenSfx;

  /// Hides the canvas at once, fades it in and plays the opening sound.
  void ShowScreen();
  /// Fades out, then destroys the overlay; plays the closing sound. The game's time and
  /// control go back to the hero at once.
  void HideScreen();
  /// Shown or fading in, and not yet hidden.
  bool isOpen() const { return open_; }

  void declareFields(ek::Fields& f) override;
  void update() override;
  void lateUpdate() override { hold_.EndOfFrame(world()); }
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;

 protected:
  /// Binds the canvas to the main camera on `sortingLayer` when it has no camera.
  void bindCanvas(const char* sortingLayer);

 private:
  ek::Routine _HideScreen();
  bool open_ = false;
  GameTimeHold hold_;
};
