#pragma once
// The small use-or-cancel pop-up that opens next to an inventory row. One at a time; it is
// made from its template on first use, survives scene loads, and is destroyed when hidden.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_element.h"
#include "game/effects/canvas_fade_effect.h"

/// The row that opened the pop-up hears which answer was chosen.
class IDialogueItemReporter {
 public:
  virtual ~IDialogueItemReporter() = default;
  virtual void OnUseClick() = 0;
  virtual void OnCancelClick() = 0;
};

class DialogueItem : public ek::Component {
  EK_COMPONENT(DialogueItem)
 public:
  static constexpr const char* kTemplatePath = "UI/Inventory/DialogueItem";
  static DialogueItem* instance();
  /// The pop-up when one is open, without making one.
  static DialogueItem* existing();

  std::string openSfx;
  ek::Handle<CanvasFadeEffect> canvasFadeEffect;
  /// The part placed next to the row (its buttons).
  ek::Handle<ek::UiElement> panel;
  /// The full-screen shade behind the panel, which also gives the screen's size.
  ek::Handle<ek::UiElement> shade;

  /// Plays the opening sound, remembers the row, moves the panel beside it and fades in.
  /// `reporter` must be a component (the pop-up keeps a handle to it).
  void ShowDialogue(const ek::UiElement& parent, ek::Component& reporter);
  void OnUseClick();
  void OnCancelClick();
  /// Fades out, then destroys the pop-up.
  void HideDialogue();

  void declareFields(ek::Fields& f) override;
  void awake() override;
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;

 private:
  IDialogueItemReporter* reporter() const;
  ek::Routine _HideDialogue();
  ek::Handle<ek::Component> reporter_;
  bool hiding_ = false;
};
