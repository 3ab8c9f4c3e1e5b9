#pragma once
/// The UI subsystem: draws the canvases over the world (as a screen layer of the render
/// system), routes pointers (mouse and touch) to buttons and touch controls, and moves a
/// visible keyboard / game-pad focus between buttons.
///
/// Pointers: a pointer going down on a touch control holds it until that pointer goes up; a
/// pointer going down on a button presses it, and going up over the same button clicks it.
/// The topmost canvas under the pointer takes it. Clicks run at the start of the next frame.
/// Focus: the first navigation input ("Horizontal" / "Vertical" pushed past half way, from
/// rest) focuses the first button of the topmost navigable canvas that has clickable buttons;
/// later ones move to the nearest button in that direction; "Submit" clicks the focused
/// button. The focused button shows an outline.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/system.h"
#include "engine/input/device_events.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"

namespace ek {

class Canvas;
class UiElement;

class UiSystem final : public System, public PointerSink, public ScreenLayer {
 public:
  /// Axis and button names used for navigation.
  static constexpr const char* kHorizontal = "Horizontal";
  static constexpr const char* kVertical = "Vertical";
  static constexpr const char* kSubmit = "Submit";

  /// The UI system of the current world, or null.
  static UiSystem* current();

  /// Presses and releases buttons and touch controls; called between frames (or by tests).
  void handlePointer(const PointerEvent& event) override;
  /// Runs the clicks of the last pointer releases, then focus navigation and "Submit".
  void beginFrame(World& world) override;
  /// Draws every live canvas, back to front, with the focus outline.
  void drawScreen(World& world, Painter& painter) override;

  /// The focused button, or null.
  Button* focused() const { return focused_.get(); }
  /// Focuses `button` (null clears the focus).
  void setFocus(Button* button);

  /// Live canvases from front to back (the order pointers meet them).
  static std::vector<Canvas*> canvasesFrontToBack(World& world);
  /// The canvas's elements in drawing order (hierarchy order, parents first), skipping those
  /// that belong to a canvas nested below it.
  static std::vector<UiElement*> elementsOf(Canvas& canvas);

 private:
  /// The frontmost element under `at` that takes pointers, or null.
  UiElement* hit(World& world, Vec2 at) const;
  void navigate(World& world);
  std::vector<Button*> focusCandidates(World& world) const;

  std::map<std::int64_t, Handle<Button>> pressedButtons_;
  std::vector<Handle<Button>> pendingClicks_;
  Handle<Button> focused_;
  Vec2 lastNavigation_;
};

}  // namespace ek
