/*
 * Applies an item to the hero or moves one piece of it between the acquired items and the potion
 * or rig slots. UseFromAcquired chooses by item kind: it equips, hands over to MoveToEquipment, or
 * eats through UseOnHero. The moves change two collections in turn through
 * HeroInventoryRepository, and the second change is made only if the first succeeded.
 */
#include "game/inventory/item_use.h"

#include <algorithm>

#include "engine/core/singleton.h"
#include "game/audio/sfx.h"
#include "game/inventory/hero_inventory_repository.h"
#include "game/player/player_controller.h"

namespace InventorySystem {

namespace {
// Food refills health at this many points per second.
constexpr float kFoodRecoverSpeed = 20;


/// The slot a piece of `item` goes to: one holding it already, else the first empty one.
int slotFor(SlotCollectionData& collection, const ItemObject& item) {
  ek::SerialList<SlotData>& slots = collection.slots();
  // The whole list is searched for the same id before any empty slot is considered, so a matching
  // slot 2 wins over an empty slot 0.
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (slots[i].itemId == item.GetItemId()) return static_cast<int>(i);
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (slots[i].GetIsEmpty()) return static_cast<int>(i);
  return static_cast<int>(slots.size());  // answers NotEnoughSpaceInInventory
}
}  // namespace

bool UseOnHero(ItemObject& item) {
  PlayerController* hero = ek::registeredSingleton<PlayerController>();
  if (!hero || hero->playerIsDead) return false;
  // The object's class decides here, not its ItemType; a failed cast gives null and falls through
  // to the next kind.
  if (auto* potion = dynamic_cast<PotionObject*>(&item)) {
    auto points = static_cast<float>(potion->GetAdditionalPoints());
    switch (potion->GetPointsType()) {
      case PointsType::HP: hero->RecoverHp(points, potion->GetRecoverSpeed()); break;
      case PointsType::SP: hero->RecoverSp(points, potion->GetRecoverSpeed()); break;
      case PointsType::MP:
        // Mana is added at once, not at a recovery speed. A negative value counts as 0 and the sum
        // stops at initialMpPoints: with a maximum of 100, -5 plus 30 gives 30, and 90 plus 30
        // gives 100.
        hero->mpPoints = std::min(static_cast<float>(hero->initialMpPoints), std::max(hero->mpPoints, 0.0f) + points);
        break;
    }
    PlaySfx(potion->GetUseSfx());
    return true;
  }
  if (auto* food = dynamic_cast<FoodObject*>(&item)) {
    hero->RecoverHp(food->GetHpPoints(), kFoodRecoverSpeed);
    PlaySfx(food->GetUseSfx());
    return true;
  }
  return false;
}

InventoryErrorData MoveToEquipment(ItemObject& item) {
  HeroInventoryRepository* hero = HeroInventoryRepository::instance();
  if (!hero) return InventoryErrorData(InventoryErrorId::InternalError, "no hero inventory");
  HeroInventoryData& inventory = hero->currentInventory();
  bool potion = item.ItemIsTypeOf(ItemType::Potion);
  SlotCollectionData& collection = potion ? inventory.equipedPotions : inventory.equipedRigs;
  int index = slotFor(collection, item);
  // The piece is added to the slot before it leaves the acquired items, so a refused add returns
  // with the acquired items untouched.
  InventoryErrorData added = potion ? hero->AddPotion(index, &item) : hero->AddRig(index, &item);
  if (!added.succeeded()) return added;
  return hero->RemoveAcquiredItem(0, &item);
}

InventoryErrorData MoveToAcquired(ItemObject& item, int slotIndex) {
  HeroInventoryRepository* hero = HeroInventoryRepository::instance();
  if (!hero) return InventoryErrorData(InventoryErrorId::InternalError, "no hero inventory");
  // Here the slot gives up its piece first; if that fails nothing is added, so no extra piece
  // appears.
  InventoryErrorData removed = hero->RemovePotion(slotIndex, &item);
  if (!removed.succeeded()) return removed;
  return hero->AddAcquiredItem(&item);
}

InventoryErrorData UseFromAcquired(ItemObject& item) {
  if (item.ItemIsTypeOf(ItemType::MeleeWeapon) || item.ItemIsTypeOf(ItemType::Shield)) {
    item.EquipItem();
    return InventoryErrorData(InventoryErrorId::Success);
  }
  if (item.ItemIsTypeOf(ItemType::Potion) || item.ItemIsTypeOf(ItemType::Rig)) return MoveToEquipment(item);
  // UseOnHero runs only for food. If it returns false, with no hero or a dead one, the food is
  // kept and the call ends in CannotAddItem.
  if (item.ItemIsTypeOf(ItemType::Food) && UseOnHero(item)) {
    HeroInventoryRepository* hero = HeroInventoryRepository::instance();
    return hero ? hero->RemoveAcquiredItem(0, &item) : InventoryErrorData(InventoryErrorId::InternalError);
  }
  return InventoryErrorData(InventoryErrorId::CannotAddItem);
}

}  // namespace InventorySystem
