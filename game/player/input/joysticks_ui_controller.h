#pragma once
// The on-screen controls overlay of touch devices: a persistent singleton made from the
// template "UI/Screens/Joysticks". Hiding destroys it; the next access through instance()
// builds a fresh one, which is how it is shown again.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class TouchControls;

class JoysticksUIController : public ek::Component {
  EK_COMPONENT(JoysticksUIController)
 public:
  static constexpr const char* kTemplatePath = "UI/Screens/Joysticks";

  /// The live overlay, found in the loaded scenes or created from its template; null only
  /// when the template is missing or bad.
  static JoysticksUIController* instance();
  /// The overlay when one exists; never creates one.
  static JoysticksUIController* existing();

  /// Up and down buttons for climbing, children of the overlay.
  ek::Handle<ek::GameObject> upButton;
  ek::Handle<ek::GameObject> downButton;

  /// Showing means making sure the overlay exists, which the instance() access already did.
  void ShowControls() {}
  /// Destroys the overlay's object (at the end of the frame).
  void HideControls();
  void StartClimbing();
  void EndClimbing();
  /// EndClimbing after 2 s.
  void EndClimbingDelayed();

  /// The overlay's pad and buttons: the first TouchControls in its object tree, or null.
  const TouchControls* controls() const;

  void declareFields(ek::Fields& f) override { f("upButton", upButton)("downButton", downButton); }
  void awake() override;

 private:
  ek::Routine _EndClimbing();
  void setClimbButtonsActive(bool active);
};
