/*
 * Builds a message box from its template and carries it through one use. Builder() instantiates
 * and prepares it hidden, the Set methods fill in texts and callbacks and decide which buttons are
 * visible, and ShowDialog() switches the body on and fades it in. Clicks arrive by name through
 * onMessage() and run the stored callbacks; HideDialog() fades out and destroys the object, so a
 * dialog is good for one showing. The Set calls overwrite each other's button visibility, so their
 * order matters: message and type first, answer buttons after.
 */
#include "game/ui/dialog_ui.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

DialogUI* DialogUI::Builder() {
  ek::World& world = ek::World::current();
  ek::GameObject* created = world.instantiate(kTemplatePath);
  DialogUI* dialog = created ? created->getComponentInChildren<DialogUI>(true) : nullptr;
  if (!dialog) {
    // An instance without the component would stay in the world with nothing to hide it, so it is
    // destroyed before null is returned.
    if (created) {
      ek::logError("template \"", kTemplatePath, "\" has no DialogUI");
      world.destroy(created);
    }
    return nullptr;
  }
  dialog->transform().setLocalScale({1, 1, 1});
  dialog->InitializeComponent();
  return dialog;
}

void DialogUI::declareFields(ek::Fields& f) {
  f("container", container)("dialogType", dialogType)("canvasFadeEffect", canvasFadeEffect)("messageText", messageText)(
      "titleText", titleText)("dialogContainer", dialogContainer)("cancelButton", cancelButton)(
      "positiveButtonText", positiveButtonText)("negativeButtonText", negativeButtonText)("positiveButton", positiveButton)(
      "negativeButton", negativeButton);
}

void DialogUI::report(nlohmann::json& entry) const {
  entry["dialog"] = {{"type", ek::enumName(dialogType)},
                     {"shown", isShown()},
                     {"title", titleText ? titleText->text : ""},
                     {"message", messageText ? messageText->text : ""}};
}

bool DialogUI::onMessage(std::string_view name, const ek::MessageArg& /*arg*/) {
  if (name == "OnPositiveButtonClick") OnPositiveButtonClick();
  else if (name == "OnNegativeButtonClick") OnNegativeButtonClick();
  else if (name == "OnCancelButtonClick") OnCancelButtonClick();
  else return false;
  return true;
}

void DialogUI::InitializeComponent() {
  // The first child replaces whatever container the template assigned; a childless object keeps
  // the assigned one.
  if (ek::Transform* first = transform().child(0)) container = &first->gameObject();
  setShown(container, false);
  if (!canvasFadeEffect) canvasFadeEffect = gameObject().getComponentInChildren<CanvasFadeEffect>(true);
  // A canvas that already has a camera keeps both that camera and its own sorting layer.
  if (ek::Canvas* canvas = gameObject().getComponent<ek::Canvas>(); canvas && !canvas->worldCamera) {
    canvas->worldCamera = ek::Camera::main();
    canvas->sortingLayer = "DialogUI";
  }
}

void DialogUI::setShown(const ek::Handle<ek::GameObject>& object, bool shown) {
  if (ek::GameObject* o = object.get()) o->setActive(shown);
}

DialogUI* DialogUI::SetMessage(const std::string& text) {
  if (messageText) messageText->text = text;
  setShown(positiveButton, false);
  setShown(negativeButton, false);
  return this;
}

DialogUI* DialogUI::SetTitle(const std::string& text) {
  if (titleText) titleText->text = text;
  return this;
}

DialogUI* DialogUI::SetDialogType(DialogType type) {
  dialogType = type;
  // The other types are only recorded; they change nothing on the screen.
  if (type != DialogType::SimpleMessage) return this;
  setShown(cancelButton, false);
  if (titleText) titleText->gameObject().setActive(false);
  setShown(negativeButton, false);
  setShown(positiveButton, false);
  if (ek::GameObject* panel = dialogContainer.get())
    panel->transform().setLocalScale({kSimpleMessageScale, kSimpleMessageScale, 1});
  return this;
}

DialogUI* DialogUI::SetPositiveButton(const std::string& label, std::function<void()> callback) {
  handlePositiveClick = std::move(callback);
  if (positiveButtonText) positiveButtonText->text = label;
  setShown(positiveButton, true);
  return this;
}

DialogUI* DialogUI::SetNegativeButton(const std::string& label, std::function<void()> callback) {
  handleNegativeClick = std::move(callback);
  if (negativeButtonText) negativeButtonText->text = label;
  setShown(negativeButton, true);
  return this;
}

DialogUI* DialogUI::SetCancelButton(std::function<void()> callback) {
  handleCancelClick = std::move(callback);
  return this;
}

void DialogUI::ShowDialog() {
  // InitializeComponent() left the body inactive, so it must be switched on or the fade would run
  // on something unseen.
  setShown(container, true);
  startRoutine(_Expand());
}

void DialogUI::HideDialog() {
  if (hiding_) return;  // a second answer while the first one fades out changes nothing
  hiding_ = true;
  stopAllRoutines();  // an expand still under way must not fight the fade-out
  startRoutine(_Hide());
}

ek::Routine DialogUI::_Expand() {
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) co_await fade->_FadeIn();
}

ek::Routine DialogUI::_Hide() {
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) co_await fade->_FadeOut();
  setShown(container, false);
  world().destroy(&gameObject());
}

void DialogUI::OnPositiveButtonClick() {
  // Calling an empty std::function throws std::bad_function_call, so the test lets a button
  // without a callback do nothing.
  if (handlePositiveClick) handlePositiveClick();
}

void DialogUI::OnNegativeButtonClick() {
  if (handleNegativeClick) handleNegativeClick();
}

void DialogUI::OnCancelButtonClick() {
  // A cancel callback takes the place of the default hide, so it must call HideDialog() itself if
  // the dialog is to close.
  if (handleCancelClick) handleCancelClick();
  else HideDialog();
}
