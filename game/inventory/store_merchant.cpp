/*
 * Checks on each update whether the hero is near the merchant, switches the hint to match, and
 * opens the store screen on a fresh upward push. The push must come while the game is running,
 * with the hero controllable and on the ground, and with neither inventory screen open.
 */
#include "game/inventory/store_merchant.h"

#include <algorithm>
#include <cmath>

#include "engine/core/singleton.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "game/flow/game_manager.h"
#include "game/player/player_controller.h"
#include "game/ui/hero_inventory_ui.h"
#include "game/ui/inventory_ui.h"

namespace InventorySystem {

namespace {
constexpr float kPushUp = 0.5f;
}

bool StoreMerchant::heroIsNear() const {
  PlayerController* hero = ek::registeredSingleton<PlayerController>();
  if (!hero || !hero->gameObject().activeInHierarchy()) return false;
  ek::Vec3 d = hero->transform().position() - transform().position();
  // The area is a box, not a circle: with a reach of 1.5, offsets of 1.4 on both axes still count.
  return std::fabs(d.x) <= reach.x && std::fabs(d.y) <= reach.y;
}

void StoreMerchant::update() {
  bool near = heroIsNear();
  if (ek::GameObject* label = hint.get(); label && label->activeSelf() != near) label->setActive(near);
  ek::Input* input = ek::Input::current();
  // Up on the keys, the stick or the touch pad.
  float vertical = input ? std::max(input->getAxis("Vertical"), input->getAxis2D("DPad").y) : 0;
  // Only crossing the threshold counts: 0.3 then 0.7 is a push, 0.7 then 0.8 is not.
  bool pushedUp = vertical >= kPushUp && lastVertical_ < kPushUp;
  // Stored before the early returns, so holding up while walking into reach does not open the
  // store.
  lastVertical_ = vertical;
  if (!near || !pushedUp) return;
  GameManager* game = ek::registeredSingleton<GameManager>();
  PlayerController* hero = ek::registeredSingleton<PlayerController>();
  if (!game || !game->InGame() || !hero->isControlable || !hero->playerIsOnGround) return;
  if (InventoryUI* open = InventoryUI::existing(); open && open->isOpen()) return;
  if (HeroInventoryUI* open = HeroInventoryUI::existing(); open && open->isOpen()) return;
  if (InventoryUI* store = InventoryUI::instance()) store->ShowScreen();
}

}  // namespace InventorySystem
