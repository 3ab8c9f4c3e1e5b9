#pragma once
/// What a player reads about an item, in the player's language: the terms
/// "item.<ItemId>" (its name) and "item.<ItemId>.description". The item tables
/// keep their own English description and the id stays the item's name in saves
/// and reports; either stands in when no catalogue has the term.

#include <string>

#include "game/inventory/item_id.h"

namespace InventorySystem {
class ItemObject;
}  // namespace InventorySystem

/// "item.RedPotionSmall".
std::string ItemNameTerm(InventorySystem::ItemId id);
/// "item.RedPotionSmall.description".
std::string ItemDescriptionTerm(InventorySystem::ItemId id);
/// "Red Potion Small" in English, "Poción roja pequeña" in Spanish.
std::string ItemNameText(const InventorySystem::ItemObject& item);
std::string ItemDescriptionText(const InventorySystem::ItemObject& item);
