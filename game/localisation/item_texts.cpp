/*
 * Builds an item's translation terms from its id and looks them up, with the item's own name or
 * description as fallback.
 */
#include "game/localisation/item_texts.h"

#include "game/inventory/item_object.h"
#include "game/localisation/localisation.h"

std::string ItemNameTerm(InventorySystem::ItemId id) { return "item." + ek::enumName(id); }

// Built on the name term, so a changed prefix affects both.
std::string ItemDescriptionTerm(InventorySystem::ItemId id) { return ItemNameTerm(id) + ".description"; }

std::string ItemNameText(const InventorySystem::ItemObject& item) {
  return trOr(ItemNameTerm(item.GetItemId()), item.GetItemName());
}

std::string ItemDescriptionText(const InventorySystem::ItemObject& item) {
  return trOr(ItemDescriptionTerm(item.GetItemId()), item.GetItemDescription());
}
