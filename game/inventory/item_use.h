#pragma once
// What the hero does with the items it owns: drinking and eating, and moving pieces between
// its acquired items and its potion and rig slots.

#include "game/inventory/inventory_error.h"
#include "game/inventory/item_object.h"

namespace InventorySystem {

/// A potion refills the bar it names by its points at its speed; food refills health. Plays
/// the item's sound. False (nothing happens) for other items or without a hero.
bool UseOnHero(ItemObject& item);

/// One piece of an acquired potion (or rig) into the first slot that holds the same item,
/// else the first empty one; NotEnoughSpaceInInventory when every slot holds something else.
InventoryErrorData MoveToEquipment(ItemObject& item);
/// One piece of the potion slot at `slotIndex` back to the acquired items.
InventoryErrorData MoveToAcquired(ItemObject& item, int slotIndex);
/// The bag's "use": weapons and shields are equipped, potions and rigs go to their slots,
/// food is eaten.
InventoryErrorData UseFromAcquired(ItemObject& item);

}  // namespace InventorySystem
