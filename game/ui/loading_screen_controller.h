#pragma once
/// A second loading overlay with its own fade, used by the title screens and told by the
/// alternative scene loader when its load has finished.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "game/flow/i_scene_manager.h"

class LoadingScreenController : public ek::Component, public ISceneManager {
  EK_COMPONENT(LoadingScreenController)

 public:
  static constexpr const char* kTemplatePath = "UI/Screens/LoadingUI";
  /// The overlay, found or created from its template; set up (InitializeComponent) each time
  /// an instance is newly registered.
  static LoadingScreenController* instance();

  /// Alpha change per second of both fades.
  static constexpr float kFadeSpeed = 0.7f;

  /// The overlay body: the first child object.
  ek::Handle<ek::GameObject> container;
  /// The container's group, whose alpha is faded.
  ek::Handle<ek::CanvasGroup> canvasGroup;

  /// Takes the first child as the container and switches it off; binds the canvas to the
  /// main camera on the "LoadingScreen" layer, above everything.
  void InitializeComponent();
  /// Fades the overlay in; ends when it is fully shown (about 1.43 s).
  ek::Routine ShowScreen();
  /// Starts the fade-out.
  void OnSceneLoaded() override;

  /// The container's alpha in [0, 1].
  float alpha() const { return alpha_; }

 private:
  void setAlpha(float alpha);
  ek::Routine _FadeIn();
  ek::Routine _FadeOut();
  float alpha_ = 0;
};
