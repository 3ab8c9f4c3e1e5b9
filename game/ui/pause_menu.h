#pragma once
/// The pause menu of play: the Pause input (Escape or P, Start on a pad) stops game time —
/// physics, timed routines, the play-time counter — and shows Resume, Settings and Quit to
/// Title; Pause or Cancel again resumes where play stopped. It does nothing in menu scenes
/// and while a scene load covers the screen. Quit to Title starts a new run at the title
/// (progress since the last save point is not kept, as with quitting the game).

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/flow/state_reporters.h"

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
  /// The buttons: "Resume", "ShowSettings", "QuitToTitle".
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;

  void Pause();
  void Resume();
  void QuitToTitle();
  bool IsPaused() const { return paused_; }

  void OnLoadSceneStart() override { loading_ = true; }
  void OnNewSceneLoaded() override { loading_ = false; }

 private:
  bool paused_ = false;
  bool loading_ = false;
  float timeScaleBefore_ = 1;
  ek::Handle<SettingsScreen> settings_;
};
