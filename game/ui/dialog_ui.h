#pragma once
/// The message box every screen builds: a title, a message and up to three buttons
/// (positive, negative, cancel), made on demand from its template and destroyed when hidden.
/// Calls chain:
///   DialogUI::Builder()->SetMessage("Do you want to exit?")->SetTitle("Exit Game")
///       ->SetPositiveButton("Yes", quit)->SetNegativeButton("No", hide)->ShowDialog();
/// The answer buttons only run their callbacks; a callback that wants the dialog gone hides
/// it. The buttons of the template send "OnPositiveButtonClick", "OnNegativeButtonClick" and
/// "OnCancelButtonClick" to the dialog's object.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/data/enum_names.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/effects/canvas_fade_effect.h"

enum class DialogType { YesNo = 0, Alert = 1, SimpleMessage = 2 };
EK_ENUM_NAMES(DialogType, {"YesNo", DialogType::YesNo}, {"Alert", DialogType::Alert},
              {"SimpleMessage", DialogType::SimpleMessage})

class DialogUI : public ek::Component {
  EK_COMPONENT(DialogUI)

 public:
  static constexpr const char* kTemplatePath = "UI/Dialogs/DialogUI";
  /// Scale of the panel of a simple message.
  static constexpr float kSimpleMessageScale = 0.7f;

  /// The visible body: the first child, inactive until shown.
  ek::Handle<ek::GameObject> container;
  DialogType dialogType = DialogType::Alert;
  ek::Handle<CanvasFadeEffect> canvasFadeEffect;
  ek::Handle<ek::Text> messageText;
  ek::Handle<ek::Text> titleText;
  /// The panel scaled down for simple messages.
  ek::Handle<ek::GameObject> dialogContainer;
  ek::Handle<ek::GameObject> cancelButton;
  ek::Handle<ek::Text> positiveButtonText;
  ek::Handle<ek::Text> negativeButtonText;
  ek::Handle<ek::GameObject> positiveButton;
  ek::Handle<ek::GameObject> negativeButton;
  /// Each may be empty.
  std::function<void()> handlePositiveClick;
  std::function<void()> handleNegativeClick;
  std::function<void()> handleCancelClick;

  /// A new dialog from the template, set up and hidden; null when the template is missing
  /// (logged). Its layout comes from the template.
  static DialogUI* Builder();

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;

  /// Takes the first child as the container and switches it off; binds the canvas.
  void InitializeComponent();
  /// Sets the message and hides both answer buttons (set them after the message).
  DialogUI* SetMessage(const std::string& text);
  DialogUI* SetTitle(const std::string& text);
  /// A simple message also hides the title and every button and shrinks the panel.
  DialogUI* SetDialogType(DialogType type);
  /// Stores the callback, labels the button and shows it.
  DialogUI* SetPositiveButton(const std::string& label, std::function<void()> callback);
  DialogUI* SetNegativeButton(const std::string& label, std::function<void()> callback);
  /// Stores the callback only.
  DialogUI* SetCancelButton(std::function<void()> callback);
  /// Shows the body and fades the canvas in.
  void ShowDialog();
  /// Fades out, then destroys the dialog.
  void HideDialog();

  void OnPositiveButtonClick();
  void OnNegativeButtonClick();
  /// Runs the cancel callback; without one the dialog hides itself.
  void OnCancelButtonClick();

  /// True while the body is shown (for the screens and the tests).
  bool isShown() const { return container && container->activeSelf(); }

 private:
  ek::Routine _Expand();
  ek::Routine _Hide();
  static void setShown(const ek::Handle<ek::GameObject>& object, bool shown);
  bool hiding_ = false;
};
