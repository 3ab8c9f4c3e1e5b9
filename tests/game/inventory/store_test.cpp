// The store built from the catalogue, and the inventory's error records.

#include "game/inventory/inventory_error.h"
#include "game/inventory/item_kinds.h"
#include "inventory_fixture.h"

using namespace InventorySystem;

namespace {

// Adds nothing of its own to the base fixture, whose constructor has loaded an empty scene before
// a test body runs.
class StoreTest : public ektest::InventoryFixture {};

TEST_F(StoreTest, TheDefaultStoreSellsEveryDefinitionOfTheKindsOnSale) {
  StoreInventoryRepository& store = *StoreInventoryRepository::instance();
  // The counts are exact, so adding or removing a definition of one of these kinds means changing
  // its number here, and for potions and melee weapons the one checked again below.
  const std::pair<ItemType, std::size_t> shelves[] = {
      {ItemType::Potion, 9}, {ItemType::MeleeWeapon, 26}, {ItemType::Spell, 10}, {ItemType::Rig, 2}, {ItemType::Shield, 22}};
  for (auto [type, count] : shelves) {
    ek::SerialList<SlotData>* slots = store.GetSlots(type);
    // Stops the test on a null shelf, because the next lines dereference the pointer.
    ASSERT_NE(slots, nullptr) << ek::enumName(type);
    EXPECT_EQ(slots->size(), count) << ek::enumName(type);
    for (SlotData& slot : *slots) EXPECT_EQ(slot.itemsNumber, 1) << ek::enumName(slot.itemId);
  }
  // A kind with no shelf gives null, not an empty list, so callers have to check the pointer
  // before using it.
  EXPECT_EQ(store.GetSlots(ItemType::Food), nullptr);
  EXPECT_EQ(store.GetSlots(ItemType::All), nullptr);
  EXPECT_EQ(store.currentInventory().meleeWeaponItems.size(), 26u);
  EXPECT_EQ(store.currentInventory().potionItems.size(), 9u);

  // The medium and big potions that share an id get a slot each; both show the medium one.
  ek::SerialList<SlotData>& potions = *store.GetSlots(ItemType::Potion);
  // The positions 3 and 6 pin the order of the shelf as well as what is on it.
  EXPECT_EQ(potions[3].itemId, ItemId::RedPotionMedium);
  EXPECT_EQ(potions[6].itemId, ItemId::RedPotionBig);
  EXPECT_EQ(potions[6].GetItem(), potions[3].GetItem());
  // Merging slots by id would fail here, and would also miss the count of nine above.
  EXPECT_NE(store.currentInventory().potionItems[6], store.currentInventory().potionItems[3]);
}

TEST(InventoryErrorDataTest, ConstructorsGiveTheIdAndItsDescription) {
  struct Case {
    InventoryErrorData data;
    InventoryErrorId id;
    const char* description;
  };
  // An id alone brings its own text, and two of these ids share "Unknown Error". A text or
  // exception without an id becomes InternalError. Given both, the text wins: CannotAddItem with
  // "slot 9" keeps "slot 9".
  const Case cases[] = {
      {InventoryErrorData(InventoryErrorId::Success), InventoryErrorId::Success, "Proceso exitoso"},
      {InventoryErrorData(InventoryErrorId::CannotAddItem), InventoryErrorId::CannotAddItem, "Unknown Error"},
      {InventoryErrorData(InventoryErrorId::SlotDoesnotExist), InventoryErrorId::SlotDoesnotExist, "Slots does not exist"},
      {InventoryErrorData(InventoryErrorId::InternalError), InventoryErrorId::InternalError, "Unknown Error"},
      {InventoryErrorData(), InventoryErrorId::InternalError, ""},
      {InventoryErrorData(std::string("disk full")), InventoryErrorId::InternalError, "disk full"},
      {InventoryErrorData(InventoryErrorId::CannotAddItem, "slot 9"), InventoryErrorId::CannotAddItem, "slot 9"},
      {InventoryErrorData(std::runtime_error("boom")), InventoryErrorId::InternalError, "boom"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.data.ErrorCode(), c.id) << c.description;
    EXPECT_EQ(c.data.ErrorDescription, c.description);
  }
}

TEST(InventoryErrorDataTest, AnExceptionWrappingAnotherCarriesBothMessages) {
  try {
    try {
      throw std::runtime_error("inner");
    } catch (...) {
      // This has to run inside the handler, since it stores the exception being handled ("inner")
      // within the new one.
      std::throw_with_nested(std::runtime_error("outer"));
    }
  } catch (const std::exception& e) {
    // The catch is by reference, which keeps the nested part; a copy as std::exception would lose
    // it.
    InventoryException wrapped(e);
    EXPECT_EQ(wrapped.errorData.ErrorId, InventoryErrorId::InternalError);
    EXPECT_EQ(wrapped.errorData.ErrorDescription, "outer\n inner");
  }
  EXPECT_EQ(InventoryException(InventoryErrorId::NotEnoughSpaceInInventory).errorData.ErrorDescription,
            "There is not enough space in inventory");
}

}  // namespace
