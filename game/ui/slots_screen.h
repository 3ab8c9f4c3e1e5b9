#pragma once
/// The save-slot screen: the three slots with a short summary each, opened from the title
/// menu to create a game ("Create Game") or to continue one ("Load Game"). Its back button
/// returns to a new title menu.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/effects/canvas_fade_effect.h"

class SlotItemUI;

class SlotsScreen : public ek::Component {
  EK_COMPONENT(SlotsScreen)

 public:
  static constexpr const char* kTemplatePath = "UI/Screens/SlotsScreen";
  /// The screen, found or created from its template.
  static SlotsScreen* instance();

  ek::Handle<CanvasFadeEffect> canvasFadeEffect;
  ek::Handle<ek::Text> slotHeaderText;
  /// One item per slot.
  std::vector<ek::Handle<SlotItemUI>> slotsUI;
  /// The back button; it goes dark with the slots once a choice is under way.
  ek::Handle<ek::Button> backButton;
  /// Opened for a new game rather than to load one.
  bool newGame = false;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override;
  /// "ReturnToMainScreen" (the back button).
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;

  /// Sets the mode and the header ("Create Game" or "Load Game") and fades in.
  void ShowScreen(bool newGame);
  /// Fades out, then destroys the screen.
  void HideScreen();
  /// Fades out, shows a new title menu and destroys the screen.
  void ReturnToMainScreen();
  /// No slot (and no back button) can be pressed any more.
  void DisableSlots();
  // Progress of a choice: the header and a simple message say it; the slots go dark.
  void OnCreatingSlot() { showProgress("slots.creating"); }
  void OnSlotCreated() { showProgress("slots.created"); }
  void OnLoading() { showProgress("slots.loading"); }
  bool IsNewGame() const { return newGame; }
  void UpdateMainCamera();

 private:
  /// Shows the text of `term` in the header and in a message box.
  void showProgress(const std::string& term);
  void stopFades();
  ek::Routine _HideScreen();
  ek::Routine _ReturnToMainScreen();
  bool leaving_ = false;
};
