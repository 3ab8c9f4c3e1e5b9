#pragma once
/// The hero's speech bubble. Each floor's bubble holds the lines the hero says
/// when it walks out of a door there (`firstDialogues`), typed out one after
/// another over the hero's head until the list ends and the bubble fades out,
/// and the remarks it may make after a death
/// (`deadDialogues`, one in four times, each in turn). Lines are terms of the
/// catalogues; a term no catalogue has ends the line silently.
///
/// A bubble belongs to its scene, but when the same scene is loaded again (the
/// restart after a death) the one already there survives the load, keeping its
/// place in its lines and its death-remark mode, and the scene's fresh copy
/// removes itself. Loading another scene destroys it.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/effects/canvas_fade_effect.h"
#include "game/flow/scene_id.h"
#include "game/flow/state_reporters.h"
#include "game/ui/dialogue_data.h"
#include "game/ui/world_label.h"

class DialogueUI : public ek::Component, public ISceneStateReporter, public IPlayerStateReporter {
  EK_COMPONENT(DialogueUI)

 public:
  /// The bubble's centre above the hero's position, world units.
  static constexpr float kAboveHero = 2.6f;
  /// Seconds before a line starts typing.
  static constexpr float kAppearDelay = 1;

  ek::Handle<ek::Text> dialogueTextUI;
  ek::Handle<CanvasFadeEffect> canvasFadeEffect;
  std::string writeTextSfx;
  /// The part that hangs over the hero.
  ek::Handle<WorldLabel> bubble;
  std::vector<DialogueData> firstDialogues;
  std::vector<DialogueData> currentDialogues;
  std::vector<DialogueData> deadDialogues;
  /// Set when the line shown has stayed its time.
  bool nextDialogue = false;
  /// Set by the hero's death; never cleared while the bubble lives.
  bool playerDead = false;
  int currentIndex = 0;
  /// Set once the hero has come out of a door.
  bool active = false;
  SceneId fromScene = SceneId::MainScreen;

  /// The bubble that survived a reload of its scene, if any.
  static DialogueUI* instance();

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override;
  void update() override;

  void OnLoadSceneStart() override;
  void OnNewSceneLoaded() override {}
  void OnExitDoor() override;
  void OnPlayerDead() override { playerDead = true; }
  void OnPlayerReborn() override {}

  /// Shows line `currentIndex` and moves past it; fades out after the last.
  void MoveToNextDialogue();
  /// Types `data` out (after a short wait); with none, fades out.
  void UpdateCanvas(const DialogueData* data);
  /// One time in four, the next death remark not said yet; after the last,
  /// starts over (saying nothing that time).
  void ShowPlayerDeadDialogue();

 private:
  ek::Routine _Appear(std::string term, float duration);
  void fadeIn();
  void fadeOut();
  ek::RoutineRef appearing_;
};
