#pragma once
// A scrolling window over a tall list of rows: the list moves so that the keyboard or
// game-pad focus stays in view, the "ScrollUp" / "ScrollDown" messages (buttons for mouse
// and touch) move it by a step, and rows not wholly inside the window are hidden and take
// no pointers.

#include "engine/core/component.h"
#include "engine/ui/ui_element.h"

class FocusScroller : public ek::Component {
  EK_COMPONENT(FocusScroller)
 public:
  /// The list that moves (a child of this window, anchored at its top).
  ek::Handle<ek::UiElement> content;
  /// Pixels per scroll message.
  float step = 44;

  void ScrollToTop();
  void Scroll(float pixels);

  void declareFields(ek::Fields& f) override { f("content", content)("step", step); }
  void awake() override;
  void lateUpdate() override;
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;

 private:
  void keepFocusInView(ek::UiElement& list, const ek::ScreenRect& window);
  void clamp(ek::UiElement& list);
  float topY_ = 0;
};
