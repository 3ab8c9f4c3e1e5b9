#pragma once
/// The overlay that covers the screen while the scene loader changes scenes. Created from its
/// template for each load and destroyed when it has faded out.

#include "engine/core/component.h"
#include "game/effects/canvas_fade_effect.h"

class LoadingScreen : public ek::Component {
  EK_COMPONENT(LoadingScreen)

 public:
  static constexpr const char* kTemplatePath = "UI/Screens/LoadingScreen";
  /// The overlay of the load under way, found or created from its template.
  static LoadingScreen* instance();

  /// The fader of the overlay's canvas (the first one on the object or below when not set).
  ek::Handle<CanvasFadeEffect> canvasFadeEffect;

  void declareFields(ek::Fields& f) override { f("canvasFadeEffect", canvasFadeEffect); }
  void awake() override;

  /// Fades the overlay in; ends when it is fully shown.
  ek::Routine _ShowScreen();
  /// Fades the overlay out, then destroys its object.
  ek::Routine _HideScreen();
};
