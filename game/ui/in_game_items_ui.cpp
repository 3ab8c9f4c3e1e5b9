/*
 * Connects the hero's item keys and the bag message to the potion row and the inventory overlay.
 * InventoryShortcut creates the row at start and polls the keys each frame, passing an item key on
 * to UseSlot, which presses the matching slot view. Both components ask inPlay first, so the row
 * is hidden and the keys are dead under the same conditions.
 */
#include "game/ui/in_game_items_ui.h"

#include <array>

#include "engine/core/singleton.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "game/flow/game_manager.h"
#include "game/flow/scene_helper.h"
#include "game/inventory/hero_inventory_repository.h"
#include "game/player/player_controller.h"
#include "game/ui/game_time_hold.h"
#include "game/ui/hero_inventory_ui.h"
#include "game/ui/inventory_ui.h"
#include "game/ui/slot_view.h"

namespace InventorySystem {

namespace {
constexpr const char* kInventoryButton = "Inventory";
constexpr std::array<const char*, 3> kItemButtons = {"Item1", "Item2", "Item3"};

/// In play: in game, outside the menu scenes, with a hero.
bool inPlay(ek::World& world) {
  // Looks up registered objects only, so asking each frame does not create a game manager or a
  // hero.
  GameManager* game = ek::registeredSingleton<GameManager>();
  return game && game->InGame() && !SceneHelper::IsMenuScene(world.activeScene().name()) &&
         ek::registeredSingleton<PlayerController>();
}
}  // namespace

InGameItemsUI* InGameItemsUI::instance() { return ek::singletonInstance<InGameItemsUI>(); }

void InGameItemsUI::awake() {
  ek::claimSingleton(this);
  if (!potionsScreen) potionsScreen = gameObject().getComponentInChildren<EquippedPotionsScreen>(true);
}

bool InGameItemsUI::onMessage(std::string_view name, const ek::MessageArg& /*arg*/) {
  if (name != "OpenHeroInventory") return false;
  // Returns true although nothing opens, because the message was still meant for this component.
  if (GameTimeHold::IsHeld(world())) return true;  // the Bag button under the pause menu or the store
  if (HeroInventoryUI* overlay = HeroInventoryUI::instance(); overlay && !overlay->isOpen()) overlay->ShowScreen();
  return true;
}

void InGameItemsUI::UseSlot(int index) {
  EquippedPotionsScreen* page = potionsScreen.get();
  if (!page || index < 0 || static_cast<std::size_t>(index) >= page->slotViews.size()) return;
  if (SlotView* row = page->slotViews[static_cast<std::size_t>(index)].get()) row->OnUseClick();
}

void InGameItemsUI::update() {
  bool shown = inPlay(world());
  // Only the canvas group changes; the object stays active, so this update keeps running and can
  // show the row again.
  if (auto* group = gameObject().getComponent<ek::CanvasGroup>()) {
    group->alpha = shown ? 1 : 0;
    group->interactable = group->blocksRaycasts = shown;
  }
}

void InventoryShortcut::start() {
  // The hero's rig shows what the hero holds once the inventory exists.
  HeroInventoryRepository::instance();
  InGameItemsUI::instance();
}

void InventoryShortcut::update() {
  ek::Input* input = ek::Input::current();
  if (!input || !inPlay(world())) return;
  // Not null here, since inPlay has just found it.
  PlayerController* hero = ek::registeredSingleton<PlayerController>();
  InventoryUI* store = InventoryUI::existing();
  bool storeOpen = store && store->isOpen();
  // Closing is tried before control is checked, because the hero may have no control while the
  // overlay is open. Opening does need control. The return keeps an item key pressed in the same
  // frame from also using a potion.
  if (input->getButtonDown(kInventoryButton) && !storeOpen) {
    HeroInventoryUI* open = HeroInventoryUI::existing();
    if (open && open->isOpen()) open->HideScreen();
    else if (hero->isControlable)
      if (HeroInventoryUI* overlay = HeroInventoryUI::instance()) overlay->ShowScreen();
    return;
  }
  if (!hero->isControlable) return;
  for (std::size_t i = 0; i < kItemButtons.size(); ++i)
    if (input->getButtonDown(kItemButtons[i]))
      if (InGameItemsUI* row = InGameItemsUI::instance()) row->UseSlot(static_cast<int>(i));
}

}  // namespace InventorySystem
