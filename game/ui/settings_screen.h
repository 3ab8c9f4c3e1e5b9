#pragma once
/// The settings screen, opened from the title menu and from the pause menu: music and
/// effects volume, fullscreen, the language, and a page of key and game-pad bindings for every named
/// input. Every change is saved at once (SettingsController). To rebind, the player picks a
/// row and presses the new key or pad button: a key replaces the row's keys, a pad button its
/// pad buttons; Escape keeps the old binding. The screen works while the game is paused.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

class SettingsScreen : public ek::Component {
  EK_COMPONENT(SettingsScreen)

 public:
  static constexpr const char* kTemplatePath = "UI/Screens/SettingsScreen";
  /// A binding row, instantiated once per rebindable input under `bindingList`.
  static constexpr const char* kRowTemplate = "UI/Screens/BindingRow";
  /// Volume change of one press of "-" or "+".
  static constexpr float kVolumeStep = 0.1f;
  /// Vertical distance between binding rows, pixels.
  static constexpr float kRowSpacing = 16;

  /// The screen, found or created from its template.
  static SettingsScreen* instance();

  ek::Handle<ek::Text> musicVolumeText;
  ek::Handle<ek::Text> sfxVolumeText;
  ek::Handle<ek::Text> fullscreenText;
  /// "Language: English"; pressing it moves to the next language.
  ek::Handle<ek::Text> languageText;
  /// Shows problems the settings file had, or what a rebinding waits for.
  ek::Handle<ek::Text> messageText;
  /// The two pages; one is shown at a time.
  ek::Handle<ek::GameObject> generalPage;
  ek::Handle<ek::GameObject> bindingsPage;
  /// Where the binding rows go.
  ek::Handle<ek::GameObject> bindingList;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override;
  void update() override;
  /// The buttons: "MusicDown", "MusicUp", "SfxDown", "SfxUp", "ToggleFullscreen", "NextLanguage",
  /// "ShowBindings", "ShowGeneral", "ResetBindings", "Close".
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;

  void ShowScreen();
  /// Closes the screen (Cancel does it too, unless a rebinding waits for its key).
  void Close();
  bool IsOpen() const { return !isDestroyed() && gameObject().activeSelf(); }
  /// Starts waiting for the new control of binding row `row`.
  void StartRebinding(std::size_t row);
  /// The row waiting for its control, if any.
  std::optional<std::size_t> rebindingRow() const { return rebinding_; }

 private:
  void refresh();
  void buildRows();
  void finishRebinding();
  /// The keys and pad buttons binding row `row` has now.
  std::string bindingText(std::size_t row) const;
  std::vector<ek::Handle<ek::Text>> rowTexts_;
  std::vector<ek::Handle<ek::Text>> rowLabels_;
  std::optional<std::size_t> rebinding_;
};
