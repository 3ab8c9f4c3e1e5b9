#include "game/ui/press_jump_to_start.h"

#include "engine/input/input.h"
#include "game/flow/scene_helper.h"
#include "game/persistence/save_system.h"

void PressJumpToStart::update() {
  ek::Input* input = ek::Input::current();
  if (started_ || !input || !input->getButtonDown("Jump")) return;
  SceneHelper* loader = SceneHelper::instance();
  SaveSystem* save = SaveSystem::instance();
  if (!loader || !save) return;
  started_ = true;
  // A new game: the slot is emptied and starts on the first floor.
  save->SetCurrentSlot(SlotId::Slot0);
  save->DeleteSaveGame(SlotId::Slot0);
  save->SaveCurrentScene(SceneId::Floor1);
  save->SaveTimePlaying(0);
  save->SaveScore(0);
  loader->LoadScene(save->LoadCurrentScene());
}
