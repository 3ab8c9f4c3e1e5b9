/*
 * Shows the settings as text, changes them through SettingsController and rebinds inputs. awake()
 * builds the rows from kRows, and the index into that table ties a row's text, button and binding
 * together. A handled button message changes a setting or page, and refresh() then rewrites the
 * texts from the current settings, so the screen keeps no values of its own. Rebinding spans
 * several frames: StartRebinding notes the row, update() looks for the next pressed control, and
 * finishRebinding stores it.
 */
#include "game/ui/settings_screen.h"

#include <cmath>

#include "engine/core/singleton.h"
#include "engine/input/device_input.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/localisation/localisation.h"
#include "game/settings/settings_controller.h"

namespace {

/// A rebindable input: a named button, or one side of a named axis (with the touch pad's
/// axis that mirrors it on the keyboard, kept in step).
struct Row {
  const char* labelTerm;
  const char* kind;  // "buttons" or "axes"
  const char* name;
  // The lists inside the binding's entry that this row shows and replaces. Left and right share
  // the entry "Horizontal" and differ only here: "negative" and "padNegative" against "positive"
  // and "padPositive".
  const char* keysKey;
  const char* padKey;
  const char* mirror;
};

// Marks a row that has no mirrored axis; finishRebinding passes over it.
constexpr const char* kNoMirror = "";

// The order here is the order on screen. The click listeners, rowTexts_ and rebinding_ all hold
// indices into this table.
const Row kRows[] = {
    {"input.jump", "buttons", "Jump", "keys", "pad", kNoMirror},
    {"input.dash", "buttons", "Dash", "keys", "pad", kNoMirror},
    {"input.attack", "buttons", "Attack", "keys", "pad", kNoMirror},
    {"input.pause", "buttons", "Pause", "keys", "pad", kNoMirror},
    {"input.submit", "buttons", "Submit", "keys", "pad", kNoMirror},
    {"input.cancel", "buttons", "Cancel", "keys", "pad", kNoMirror},
    {"input.inventory", "buttons", "Inventory", "keys", "pad", kNoMirror},
    {"input.item1", "buttons", "Item1", "keys", "pad", kNoMirror},
    {"input.item2", "buttons", "Item2", "keys", "pad", kNoMirror},
    {"input.item3", "buttons", "Item3", "keys", "pad", kNoMirror},
    {"input.left", "axes", "Horizontal", "negative", "padNegative", "DPad.x"},
    {"input.right", "axes", "Horizontal", "positive", "padPositive", "DPad.x"},
    {"input.up", "axes", "Vertical", "positive", "padPositive", "DPad.y"},
    {"input.down", "axes", "Vertical", "negative", "padNegative", "DPad.y"},
};

/// The name a player reads for a key ("key.left_shift") or pad button ("pad.dpup"); a key
/// no catalogue names ("Z", "F3") keeps SDL's own name.
std::string inputName(const std::string& name, const char* kind) { return trOr(TermOf(kind, name), name); }

std::string joined(const nlohmann::json& names, const char* kind) {
  std::string out;
  // Anything but an array gives an empty text, and elements that are not strings are left out. Two
  // keys that no catalogue names, "Z" and "F3", give "Z, F3".
  if (!names.is_array()) return out;
  for (const auto& n : names)
    if (n.is_string()) out += (out.empty() ? "" : ", ") + inputName(n.get<std::string>(), kind);
  return out;
}

// Rounds to the nearest whole percent: 0.456 shows as 46%, where a plain cast would give 45%.
std::string percent(float volume) { return std::to_string(static_cast<int>(std::lround(volume * 100))) + "%"; }

/// The language's own name ("עברית"), or its code when no catalogue has it.
std::string languageName(const std::string& code) {
  if (Localisation* l10n = Localisation::instance())
    for (const auto& [known, name] : l10n->Languages())
      if (known == code) return name;
  return code;
}

/// The language after `code` in the list the player cycles through (English after the last).
std::string nextLanguage(const std::string& code) {
  Localisation* l10n = Localisation::instance();
  if (!l10n) return code;
  auto languages = l10n->Languages();
  if (languages.empty()) return code;
  // The remainder wraps the end to the start: of three languages, index 2 leads to (2 + 1) % 3 =
  // 0. A code that is not in the list leads to the first language.
  for (std::size_t i = 0; i < languages.size(); ++i)
    if (languages[i].first == code) return languages[(i + 1) % languages.size()].first;
  return languages.front().first;
}

ek::DeviceInput* devices() {
  ek::Input* input = ek::Input::current();
  // Null when there is no input or it has no device source; a rebinding then gets no press and
  // keeps waiting.
  return input ? input->source<ek::DeviceInput>() : nullptr;
}
}  // namespace

SettingsScreen* SettingsScreen::instance() { return ek::singletonInstance<SettingsScreen>(); }

void SettingsScreen::declareFields(ek::Fields& f) {
  f("musicVolumeText", musicVolumeText)("sfxVolumeText", sfxVolumeText)("fullscreenText", fullscreenText)(
      "languageText", languageText)(
      "messageText", messageText)("generalPage", generalPage)("bindingsPage", bindingsPage)("bindingList", bindingList);
}

void SettingsScreen::report(nlohmann::json& entry) const {
  nlohmann::json texts = nlohmann::json::array();
  // A row without a text is reported as an empty string, so that positions in the array still
  // match kRows. For "rebinding", -1 means that no row is waiting.
  for (const auto& t : rowTexts_) texts.push_back(t ? t->text : "");
  entry["settingsScreen"] = {{"bindings", texts}, {"rebinding", rebinding_ ? static_cast<int>(*rebinding_) : -1}};
}

void SettingsScreen::awake() {
  // An instance that fails the claim stops here, before it builds any rows.
  if (!ek::claimSingleton(this)) return;
  if (ek::Canvas* canvas = gameObject().getComponent<ek::Canvas>(); canvas && !canvas->worldCamera)
    canvas->worldCamera = ek::Camera::main();
  // Must run before the refresh() at the end, which fills the rows made here.
  buildRows();
  if (SettingsController* settings = SettingsController::instance(); settings && messageText) {
    std::string problems;
    for (const std::string& p : settings->problems()) problems += (problems.empty() ? "" : "\n") + p;
    messageText->text = problems;
  }
  if (ek::GameObject* page = bindingsPage.get()) page->setActive(false);
  refresh();
}

void SettingsScreen::buildRows() {
  ek::GameObject* list = bindingList.get();
  if (!list) return;
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    ek::GameObject* row = world().instantiate(kRowTemplate);
    // The rows built so far stay usable, since refresh() goes by the sizes of the lists and not by
    // that of kRows.
    if (!row) return;  // logged by instantiate
    row->transform().setParent(&list->transform(), false);
    // Rows run downwards from the list's origin: row 0 lies at 0, row 3 at -3 * kRowSpacing.
    row->transform().setLocalPosition({0, -kRowSpacing * static_cast<float>(i), 0});
    if (ek::Transform* label = row->transform().find("Label"))
      rowLabels_.emplace_back(label->gameObject().getComponent<ek::Text>());
    ek::Transform* value = row->transform().find("Value");
    // An entry is added even when the "Value" child is missing, so that position i stays row i of
    // kRows.
    rowTexts_.emplace_back(value ? value->gameObject().getComponent<ek::Text>() : nullptr);
    if (ek::Button* button = row->getComponent<ek::Button>()) {
      // The listener holds a handle, so a click that comes after the screen is gone does nothing;
      // i is copied, which fixes the row for this button.
      ek::Handle<SettingsScreen> self = this;
      button->addListener([self, i] {
        if (SettingsScreen* screen = self.get()) screen->StartRebinding(i);
      });
    }
  }
}

std::string SettingsScreen::bindingText(std::size_t index) const {
  const Row& row = kRows[index];
  SettingsController* settings = SettingsController::instance();
  if (!settings) return "";
  nlohmann::json all = settings->Bindings();
  // An input with no entry at all shows the "none" text; an entry that lacks one of the two lists
  // shows "-" in that place. Keys ["Z"] with an empty pad list give "Z" on the left and "-" after
  // the pad label.
  if (!all.contains(row.kind) || !all[row.kind].contains(row.name)) return tr("settings.none");
  const nlohmann::json& entry = all[row.kind][row.name];
  std::string keys = joined(entry.value(row.keysKey, nlohmann::json::array()), "key.");
  std::string pad = joined(entry.value(row.padKey, nlohmann::json::array()), "pad.");
  return (keys.empty() ? "-" : keys) + "   |   " + tr("settings.pad") + ": " + (pad.empty() ? "-" : pad);
}

void SettingsScreen::refresh() {
  const GameSettings& s = SettingsController::Current();
  if (musicVolumeText) musicVolumeText->text = tr("settings.music", {percent(s.musicVolume)});
  if (sfxVolumeText) sfxVolumeText->text = tr("settings.effects", {percent(s.sfxVolume)});
  if (fullscreenText) fullscreenText->text = tr(s.fullscreen ? "settings.fullscreen.on" : "settings.fullscreen.off");
  if (languageText) languageText->text = tr("settings.language", {languageName(s.language)});
  for (std::size_t i = 0; i < rowLabels_.size(); ++i)
    if (ek::Text* text = rowLabels_[i].get()) text->text = tr(kRows[i].labelTerm);
  // An empty rebinding_ is unequal to every index, so without a rebinding all rows show their
  // bindings.
  for (std::size_t i = 0; i < rowTexts_.size(); ++i)
    if (ek::Text* text = rowTexts_[i].get()) text->text = rebinding_ == i ? tr("settings.waiting") : bindingText(i);
}

bool SettingsScreen::onMessage(std::string_view name, const ek::MessageArg& /*arg*/) {
  SettingsController* settings = SettingsController::instance();
  const GameSettings& s = SettingsController::Current();
  auto showPage = [this](bool bindings) {
    if (generalPage) generalPage->setActive(!bindings);
    if (bindingsPage) bindingsPage->setActive(bindings);
  };
  // The names that change a setting also need the controller; without it they fall through to the
  // last branch and count as unhandled.
  if (name == "MusicDown" && settings) settings->SetMusicVolume(s.musicVolume - kVolumeStep);
  else if (name == "MusicUp" && settings) settings->SetMusicVolume(s.musicVolume + kVolumeStep);
  else if (name == "SfxDown" && settings) settings->SetSfxVolume(s.sfxVolume - kVolumeStep);
  else if (name == "SfxUp" && settings) settings->SetSfxVolume(s.sfxVolume + kVolumeStep);
  else if (name == "ToggleFullscreen" && settings) settings->SetFullscreen(!s.fullscreen);
  else if (name == "NextLanguage" && settings) settings->SetLanguage(nextLanguage(s.language));
  else if (name == "ShowBindings") showPage(true);
  else if (name == "ShowGeneral") showPage(false);
  else if (name == "ResetBindings" && settings) settings->ResetBindings();
  else if (name == "Close") Close();
  else return false;
  // One refresh serves all the branches. NextLanguage needs it in full, because each label has to
  // be translated again.
  refresh();
  return true;
}

void SettingsScreen::ShowScreen() {
  gameObject().setActive(true);
  refresh();
}

void SettingsScreen::Close() { world().destroy(&gameObject()); }

void SettingsScreen::StartRebinding(std::size_t row) {
  if (rebinding_ == row) return;  // the press that would bind Submit itself clicks the row again
  rebinding_ = row;
  // Taking the press removes it; left in place, finishRebinding could bind the very control that
  // chose the row.
  if (ek::DeviceInput* d = devices()) d->takePressed();  // the press that chose the row
  if (messageText) messageText->text = tr("settings.rebind");
  refresh();
}

void SettingsScreen::update() {
  // While a row waits, Cancel is not read here, so the Escape that gives up a rebinding does not
  // also close the screen.
  if (rebinding_) {
    finishRebinding();
    return;
  }
  ek::Input* input = ek::Input::current();
  if (input && input->getButtonDown("Cancel")) Close();
}

void SettingsScreen::finishRebinding() {
  ek::DeviceInput* d = devices();
  std::optional<ek::DeviceControl> pressed = d ? d->takePressed() : std::nullopt;
  // Nothing pressed yet: the row keeps waiting and is looked at again next frame.
  if (!pressed) return;
  // Fetched before the reset below, which clears the index.
  const Row& row = kRows[*rebinding_];
  rebinding_.reset();
  if (messageText) messageText->text = "";
  SettingsController* settings = SettingsController::instance();
  // Escape on the keyboard gives up the rebinding and leaves the binding as it was; the test on
  // `pad` limits this to the keyboard.
  if (settings && !(!pressed->pad && pressed->name == "Escape")) {
    nlohmann::json all = settings->Bindings();
    // An axis is written twice, to itself and to its mirror: pressing "A" for left sets "negative"
    // to ["A"] in both "Horizontal" and "DPad.x".
    for (const char* name : {row.name, row.mirror}) {
      if (*name == '\0') continue;
      // Starts from the existing entry, so that the lists not being rebound survive: a new key for
      // left keeps the pad controls and the keys for right.
      nlohmann::json entry = all[row.kind].contains(name) ? all[row.kind][name] : nlohmann::json::object();
      // Replaces the whole list with the one control: ["Z", "X"] becomes ["C"] after pressing C.
      entry[pressed->pad ? row.padKey : row.keysKey] = nlohmann::json::array({pressed->name});
      settings->SetBinding(row.kind, name, entry);
    }
  }
  refresh();
}
