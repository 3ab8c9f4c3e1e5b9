#include "game/ui/press_jump_to_start.h"

#include "engine/input/input.h"
#include "game/flow/scene_helper.h"
#include "game/persistence/save_file.h"
#include "game/persistence/save_system.h"

void PressJumpToStart::update() {
  ek::Input* input = ek::Input::current();
  if (started_ || !input || !input->getButtonDown("Jump")) return;
  SceneHelper* loader = SceneHelper::instance();
  SaveSystem* save = SaveSystem::instance();
  if (!loader || !save) return;
  started_ = true;
  // A new game: the slot starts over on the first floor, in one step.
  save->SetCurrentSlot(SlotId::Slot0);
  GameData start;
  start.currentSceneId = SceneId::Floor1;
  try {
    save->ResetSlot(SlotId::Slot0, start);
  } catch (const SaveFileError& e) {
    save->ReportWriteFailure(e);  // the game still starts; the slot keeps what it held
  }
  loader->LoadScene(start.currentSceneId);
}
