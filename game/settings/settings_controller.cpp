/*
 * Holds the settings in use, passes them to input, sound, rendering and localisation, and keeps
 * the file up to date. awake() loads the file once, and each setter then changes settings_,
 * applies the change and saves. Binding changes rebuild the complete input map from the project's
 * map and the player's entries.
 */
#include "game/settings/settings_controller.h"

#include <algorithm>

#include "engine/core/singleton.h"
#include "engine/data/data_error.h"
#include "engine/input/device_input.h"
#include "engine/render/render_system.h"
#include "game/audio/audio_manager.h"
#include "game/localisation/localisation.h"

SettingsController* SettingsController::instance() { return ek::singletonInstance<SettingsController>(); }

const GameSettings& SettingsController::Current() {
  // The static object outlives the call, so the returned reference stays valid when there is no
  // controller.
  static const GameSettings defaults;
  SettingsController* controller = instance();
  return controller ? controller->settings_ : defaults;
}

std::filesystem::path SettingsController::file() const { return world().options().saveDir / GameSettings::kFileName; }

void SettingsController::awake() {
  // An instance that fails the claim stops before it can read or rewrite the file.
  if (!ek::claimSingleton(this)) return;
  settings_ = GameSettings::Load(file(), problems_);
  for (const std::string& problem : problems_) ek::logWarning(problem);
  // The copy must come before save(), which replaces the file with only the accepted values and so
  // would lose the player's rejected entries. A file without problems is not rewritten. A failed
  // copy is ignored through ec, and the save still goes ahead.
  if (!problems_.empty()) {
    std::error_code ec;
    std::filesystem::copy_file(file(), file().string() + ".bad", std::filesystem::copy_options::overwrite_existing, ec);
    save();
  }
  applyBindings();
  // Called only to switch fullscreen on; when the setting is false the window is left as it is.
  if (auto* render = world().system<ek::RenderSystem>(); render && settings_.fullscreen) render->setFullscreen(true);
}

void SettingsController::report(nlohmann::json& entry) const {
  entry["settings"] = settings_.ToJson();
  entry["settings"]["problems"] = problems_;
}

// A failed write is logged and not passed on: the change stays in effect for this run.
void SettingsController::save() {
  try {
    settings_.Save(file());
  } catch (const std::exception& e) {
    ek::logError("the settings could not be saved: ", e.what());
  }
}

// Merges afresh from the project's input at each call, so an override that was removed falls back
// to the project's binding.
nlohmann::json SettingsController::Bindings() const {
  return GameSettings::MergedBindings(world().project().input, settings_.bindings);
}

void SettingsController::applyBindings() const {
  ek::Input* input = world().system<ek::Input>();
  ek::DeviceInput* devices = input ? input->source<ek::DeviceInput>() : nullptr;
  if (!devices) return;
  try {
    // fromJson() runs before setMap(), so if it throws the devices keep the map they had.
    devices->setMap(ek::InputMap::fromJson(Bindings()));
  } catch (const ek::DataError& e) {  // each entry was checked on its own; a clash of entries stays possible
    ek::logError("the saved bindings were not applied: ", e.what());
  }
}

void SettingsController::applyVolumes() const {
  // With no audio manager registered the volumes are only kept in settings_ and saved.
  if (AudioManager* audio = ek::registeredSingleton<AudioManager>()) {
    audio->musicVolume = settings_.musicVolume;
    audio->sfxVolume = settings_.sfxVolume;
  }
}

void SettingsController::SetMusicVolume(float volume) {
  // Clamping keeps the saved value within what Load() accepts: 1.4 becomes 1 and -0.2 becomes 0.
  settings_.musicVolume = std::clamp(volume, 0.0f, 1.0f);
  applyVolumes();
  save();
}

void SettingsController::SetSfxVolume(float volume) {
  settings_.sfxVolume = std::clamp(volume, 0.0f, 1.0f);
  applyVolumes();
  save();
}

void SettingsController::SetFullscreen(bool on) {
  settings_.fullscreen = on;
  if (auto* render = world().system<ek::RenderSystem>()) render->setFullscreen(on);
  save();
}

void SettingsController::SetLanguage(const std::string& code) {
  if (Localisation* l10n = Localisation::instance()) l10n->SetLanguage(code);
  // The code is stored as given, even when there is no Localisation to switch.
  settings_.language = code;
  save();
}

// The binding is parsed alone before anything is stored, so a refused one leaves the settings, the
// devices and the file unchanged. True means it was stored; a clash with another entry can still
// keep applyBindings() from using it.
bool SettingsController::SetBinding(const std::string& kind, const std::string& name, const nlohmann::json& binding) {
  try {
    (void)ek::InputMap::fromJson({{kind, {{name, binding}}}});
  } catch (const ek::DataError& e) {
    ek::logWarning("binding of ", name, " refused: ", e.what());
    return false;
  }
  settings_.bindings[kind][name] = binding;
  applyBindings();
  save();
  return true;
}

void SettingsController::ResetBindings() {
  // With no overrides left, the merge yields the project's own input map.
  settings_.bindings = nlohmann::json::object();
  applyBindings();
  save();
}
