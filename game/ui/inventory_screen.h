#pragma once
// A page of the inventory overlay, faded in and out by its tab. A hidden page takes no
// clicks and no focus.

#include "engine/core/component.h"
#include "game/effects/canvas_fade_effect.h"

class InventoryScreen : public ek::Component {
 public:
  ek::Handle<CanvasFadeEffect> canvasFadeEffect;

  /// When the page's object is active: fades it in, then AfterShowScreen(). The returned
  /// routine can be waited for (empty when the page is inactive).
  ek::RoutineRef ShowScreen();
  /// When the page's object is active: fades it out.
  ek::RoutineRef HideScreen();
  /// Fills the page once it is fully shown.
  virtual void AfterShowScreen() = 0;

  void declareFields(ek::Fields& f) override { f("canvasFadeEffect", canvasFadeEffect); }
  void awake() override;

 private:
  ek::Routine ShowScreenAsync();
  ek::Routine HideScreenAsync();
  void takeInput(bool take);
};

/// The hero's status page: its pictures and texts are kept up to date by the components on
/// it; the page itself does nothing more.
class StatusScreen : public InventoryScreen {
  EK_COMPONENT(StatusScreen)
 public:
  void AfterShowScreen() override {}
};
