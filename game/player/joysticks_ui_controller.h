#pragma once
/// The on-screen touch controls overlay. Showing means making sure the overlay exists (the
/// accessor re-creates it from its template); hiding destroys it. The direction pad and the
/// buttons come with the hero's input.

#include "engine/core/component.h"

class JoysticksUIController : public ek::Component {
  EK_COMPONENT(JoysticksUIController)

 public:
  static constexpr const char* kTemplatePath = "UI/Screens/Joysticks";
  /// The overlay, found or created from its template.
  static JoysticksUIController* instance();
  /// The overlay when one exists; never creates one.
  static JoysticksUIController* existing();

  void awake() override;
  void ShowControls() {}
  void HideControls();
};
