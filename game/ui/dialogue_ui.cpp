/*
 * Plays the hero's lines through a routine and a few flags. OnExitDoor() starts a line or, after a
 * death, may start a remark; _Appear() waits, types it, holds it and then raises nextDialogue, and
 * update() answers the flag with the next line or a fade-out. The world's singleton slot is filled
 * only when the bubble's own scene is about to load again, so that the fresh copy's awake() finds
 * the survivor there and removes itself.
 */
#include "game/ui/dialogue_ui.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/flow/scene_helper.h"
#include "game/localisation/localisation.h"
#include "game/ui/text_writer_ui.h"

namespace {
// A death remark is made when a draw from kRemarkDraw (upper end excluded)
// gives kRemarkValue.
constexpr int kRemarkDrawMin = -2;
constexpr int kRemarkDrawEnd = 2;
constexpr int kRemarkValue = 1;

nlohmann::json lines(const std::vector<DialogueData>& list) {
  nlohmann::json out = nlohmann::json::array();
  for (const DialogueData& d : list) out.push_back({{"dialogueId", d.dialogueId}, {"said", d.said}});
  return out;
}
}  // namespace

DialogueUI* DialogueUI::instance() {
  ek::Component* held = ek::World::current().singletonSlot(typeid(DialogueUI)).get();
  return held && !held->isDestroyed() ? static_cast<DialogueUI*>(held) : nullptr;
}

void DialogueUI::declareFields(ek::Fields& f) {
  f("dialogueTextUI", dialogueTextUI)("canvasFadeEffect", canvasFadeEffect)("writeTextSfx", writeTextSfx)(
      "bubble", bubble)("firstDialogues", firstDialogues)("deadDialogues", deadDialogues);
}

void DialogueUI::report(nlohmann::json& entry) const {
  entry["dialogue"] = {{"text", dialogueTextUI ? dialogueTextUI->text : ""},
                       {"alpha", canvasFadeEffect ? canvasFadeEffect->alpha() : 0.0f},
                       {"currentIndex", currentIndex},
                       {"active", active},
                       {"playerDead", playerDead},
                       {"fromScene", ek::enumName(fromScene)},
                       {"deadDialogues", lines(deadDialogues)}};
}

void DialogueUI::awake() {
  if (DialogueUI* survivor = instance(); survivor && survivor != this) {
    world().destroy(&gameObject());
    return;
  }
  if (ek::Canvas* canvas = gameObject().getComponent<ek::Canvas>(); canvas && !canvas->worldCamera) {
    canvas->worldCamera = ek::Camera::main();
    canvas->sortingLayer = "DialogUI";
  }
  if (!canvasFadeEffect) canvasFadeEffect = gameObject().getComponentInChildren<CanvasFadeEffect>(true);
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) fade->Hide();
  fromScene = SceneHelper::GetSceneIdFromName(world().activeScene().name());
  currentDialogues = firstDialogues;
}

void DialogueUI::OnLoadSceneStart() {
  SceneHelper* loader = SceneHelper::instance();
  if (loader && loader->GetSceneToLoad() == fromScene) {
    world().singletonSlot(typeid(DialogueUI)) = this;
    world().keepAcrossLoads(&gameObject());
    return;
  }
  // The slot is emptied only when it holds this bubble, so that instance() can't return one that
  // is about to go.
  if (instance() == this) world().singletonSlot(typeid(DialogueUI)) = nullptr;
  world().destroy(&gameObject());
}

void DialogueUI::OnExitDoor() {
  active = true;
  // playerDead stays set, so after a death the arrival lines don't advance on a door exit any
  // more; it draws for a remark instead.
  if (playerDead) ShowPlayerDeadDialogue();
  else MoveToNextDialogue();
}

void DialogueUI::update() {
  if (!active) return;
  if (WorldLabel* label = bubble.get()) {
    // Looked up each frame, so a bubble that outlives a reload finds the hero of the new scene.
    label->target = world().findWithTag("Player");
    label->offset = {0, kAboveHero};
  }
  if (!nextDialogue) return;
  nextDialogue = false;
  // A death remark is said alone: once it has stayed its time the bubble goes.
  if (playerDead) fadeOut();
  else MoveToNextDialogue();
}

void DialogueUI::MoveToNextDialogue() {
  // With two lines, indexes 0 and 1 are shown and the third call finds 2 >= 2 and fades out.
  if (currentIndex >= static_cast<int>(currentDialogues.size())) {
    fadeOut();
    return;
  }
  UpdateCanvas(&currentDialogues[static_cast<std::size_t>(currentIndex)]);
  ++currentIndex;
}

void DialogueUI::UpdateCanvas(const DialogueData* data) {
  if (!data) {
    fadeOut();
    return;
  }
  // A line still waiting or typing is stopped first, or two routines would write into the same
  // text.
  stopRoutine(appearing_);
  appearing_ = startRoutine(_Appear(data->dialogueId, data->duration));
}

void DialogueUI::ShowPlayerDeadDialogue() {
  if (world().random().range(kRemarkDrawMin, kRemarkDrawEnd) != kRemarkValue) return;
  for (DialogueData& remark : deadDialogues)
    if (!remark.Said()) {
      remark.PutAsSaid();
      UpdateCanvas(&remark);
      return;
    }
  // With two unsaid remarks, two successful draws speak, the third only clears the marks, and the
  // fourth says the first again.
  for (DialogueData& remark : deadDialogues) remark.Restart();
  UpdateCanvas(nullptr);
}

// The term is taken by value because the routine runs on after the call that started it has
// returned.
ek::Routine DialogueUI::_Appear(std::string term, float duration) {
  co_await ek::Wait(kAppearDelay);
  nextDialogue = false;
  if (ek::Text* text = dialogueTextUI.get()) text->text.clear();
  std::string line = Localisation::Term(term);
  // currentIndex has already moved past an arrival line, so the next door exit before a death goes
  // on with the one after it.
  if (line.empty()) {
    // Nothing to say: no empty bubble, and no next line either.
    fadeOut();
    co_return;
  }
  fadeIn();
  co_await TextWriterUI::TypeOut(dialogueTextUI, std::move(line), writeTextSfx);
  co_await ek::Wait(duration);
  nextDialogue = true;
}

void DialogueUI::fadeIn() {
  CanvasFadeEffect* fade = canvasFadeEffect.get();
  // A bubble already fully visible stays as it is, so the next line starts without a new fade.
  if (!fade || fade->alpha() >= 1) return;
  fade->stopAllRoutines();
  fade->FadeIn();
}

void DialogueUI::fadeOut() {
  CanvasFadeEffect* fade = canvasFadeEffect.get();
  if (!fade || fade->alpha() <= 0) return;
  fade->stopAllRoutines();
  fade->FadeOut();
}
