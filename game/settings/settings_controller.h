#pragma once
/// Keeps the player's settings for the whole run: reads them from the save folder when it is
/// created, applies the bindings and the fullscreen choice, and writes every change back at
/// once. Problems found in the file are logged (and kept for the settings screen) and the
/// file is rewritten with the defaults in their place; the unreadable original is kept
/// beside it as "settings.json.bad".

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/settings/game_settings.h"

class SettingsController : public ek::Component {
  EK_COMPONENT(SettingsController)

 public:
  static constexpr const char* kTemplatePath = "Game/SettingsController";
  /// The controller, found or created from its template.
  static SettingsController* instance();
  /// The settings in force; the defaults when no controller can be had.
  static const GameSettings& Current();

  void awake() override;
  void report(nlohmann::json& entry) const override;

  const GameSettings& settings() const { return settings_; }
  /// What was wrong with the file when it was read (empty for a good file).
  const std::vector<std::string>& problems() const { return problems_; }
  std::filesystem::path file() const;

  /// Each change is applied and saved at once; volumes are clamped to 0–1.
  void SetMusicVolume(float volume);
  void SetSfxVolume(float volume);
  void SetFullscreen(bool on);
  /// The language of the game's texts (a catalogue's code); applied at once.
  void SetLanguage(const std::string& code);
  /// Replaces the binding of one named input (the input map's form of that entry); an
  /// entry the input map refuses changes nothing and returns false.
  bool SetBinding(const std::string& kind, const std::string& name, const nlohmann::json& binding);
  /// Every named input back to the project's bindings.
  void ResetBindings();
  /// The project's map with the player's bindings over it.
  nlohmann::json Bindings() const;

 private:
  void applyBindings() const;
  void applyVolumes() const;
  void save();
  GameSettings settings_;
  std::vector<std::string> problems_;
};
