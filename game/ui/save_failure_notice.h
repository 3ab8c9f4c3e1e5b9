#pragma once
/// Tells the player on screen that progress cannot be saved: when the save system reports
/// that writes started failing (a full disk, a read-only save folder), the notice fades in
/// over whatever is shown, stays `showSeconds` of real time (a paused game counts too), and
/// fades out. Its text is in its template; the technical cause goes to the log.

#include "engine/core/component.h"
#include "game/effects/canvas_fade_effect.h"
#include "game/persistence/save_system.h"

class SaveFailureNotice : public ek::Component, public ISaveFailureReporter {
  EK_COMPONENT(SaveFailureNotice)

 public:
  /// The fader of the notice's canvas.
  ek::Handle<CanvasFadeEffect> canvasFadeEffect;
  /// How long the notice stays before it fades out.
  float showSeconds = 6;

  void declareFields(ek::Fields& f) override { f("canvasFadeEffect", canvasFadeEffect)("showSeconds", showSeconds); }
  void update() override;
  void OnSaveFailed(const std::string& message) override;

  /// True from a reported failure until the notice starts to fade out.
  bool showing() const { return hideAt_ >= 0; }

 private:
  double hideAt_ = -1;
};
