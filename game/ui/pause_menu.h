#pragma once
/// The pause menu of play: the Pause input (Escape or P, Start on a pad) stops game time —
/// physics, timed routines, the play-time counter — and the hero's controls, and shows Resume,
/// Settings and Quit to Title; Pause or Cancel again resumes where play stopped. It does
/// nothing in menu scenes, while a scene load covers the screen, while another screen holds
/// the game (the store, the hero's inventory) and while the hero is not under the player's
/// control (a door, a prayer): the Escape that closes such a screen does not pause as well.
/// Quit to Title starts a new run at the title (progress since the last save point is not
/// kept, as with quitting the game).

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/flow/state_reporters.h"
#include "game/ui/game_time_hold.h"

class SettingsScreen;

class PauseMenu : public ek::Component, public ISceneStateReporter {
  EK_COMPONENT(PauseMenu)

 public:
  /// The menu's body: the first child, shown while paused.
  ek::Handle<ek::GameObject> container;

  void declareFields(ek::Fields& f) override { f("container", container); }
  void report(nlohmann::json& entry) const override;
  void awake() override;
  void update() override;
  void lateUpdate() override;
  /// The buttons: "Resume", "ShowSettings", "QuitToTitle".
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;

  void Pause();
  void Resume();
  void QuitToTitle();
  bool IsPaused() const { return paused_; }

  void OnLoadSceneStart() override { loading_ = true; }
  void OnNewSceneLoaded() override { loading_ = false; }

 private:
  /// Whether play could be paused at the end of the last frame (a screen closed by this
  /// frame's Escape still counts as open).
  bool canPause() const;
  bool paused_ = false;
  bool loading_ = false;
  bool couldPause_ = false;
  GameTimeHold hold_;
  ek::Handle<SettingsScreen> settings_;
};
