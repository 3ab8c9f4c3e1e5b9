// The hero's inventory and the items' saved state: buying, equipping, the potion and rig
// slots and their error codes, the reports after each change, and a restart.

#include <fstream>

#include "game/inventory/hero_inventory_repository_reporter.h"
#include "game/inventory/item_kinds.h"
#include "inventory_fixture.h"

using namespace InventorySystem;

namespace {

/// Records, when told of a change, what the hero inventory file held at that moment.
class InventoryListener : public ek::Component, public HeroInventoryRepositoryReporter {
  EK_COMPONENT(InventoryListener)
 public:
  void OnHeroInventoryUpdated() override {
    ++reports;
    // Reads the file back inside the callback. Reading it after the change had finished could not
    // show which came first, the save or the report.
    std::optional<HeroInventoryData> saved = SaveSystem::instance()->LoadHeroInventory();
    // With nothing saved yet this stays Empty, so seeing the new weapon's id proves that it had
    // already been written.
    weaponSavedBeforeReport = saved ? saved->primaryWeaponSlot.itemId : ItemId::Empty;
  }
  int reports = 0;
  ItemId weaponSavedBeforeReport = ItemId::Empty;
};

// The tests act through the hero inventory, the items and the save system together, as a change to
// one shows up in the others: an item's state is kept apart from the inventory's slots, and both
// have to agree after each step.
class HeroInventoryTest : public ektest::InventoryFixture {
 protected:
  // Souls and level go into the save, which is where CanBuy() and BuyItem() take them from, so no
  // hero object is needed.
  void setSoulsAndLevel(int souls, int level) {
    save().SaveHeroSouls(souls);
    save().SaveHeroLevel(level);
  }
};

TEST_F(HeroInventoryTest, AFreshSlotHoldsOnlyTheStartingWeaponAndShield) {
  HeroInventoryData& inventory = hero().currentInventory();
  EXPECT_EQ(hero().GetPrimaryWeapon(), &item(ItemId::BloodFlare));
  EXPECT_EQ(hero().GetShield(), &item(ItemId::WoodenShield));
  // The potion and rig lists have three slots from the start, all still empty. The list of
  // acquired items has none and grows with each new entry.
  EXPECT_EQ(inventory.equipedPotions.GetSlotsNumber(), 3u);
  EXPECT_EQ(inventory.equipedRigs.GetSlotsNumber(), 3u);
  EXPECT_EQ(inventory.itemsAcquired.GetSlotsNumber(), 0u);
  for (ItemObject* each : catalogue().GetItems()) {
    // The starting gear counts as acquired in its item records although the acquired list above is
    // empty, so the two must not be taken for the same thing.
    bool starting = each->GetItemId() == ItemId::BloodFlare || each->GetItemId() == ItemId::WoodenShield;
    ItemData data = each->GetItemData();
    EXPECT_EQ(data.acquired, starting) << each->GetItemName();
    EXPECT_EQ(data.isEquiped, starting) << each->GetItemName();
    EXPECT_EQ(data.itemLevel, 1) << each->GetItemName();
  }
}

TEST_F(HeroInventoryTest, CanBuyNeedsTheSoulsAndTheLevel) {
  ItemObject& sword = item(ItemId::IronHell);  // price and level from the item table
  int price = sword.soulsCost, level = sword.playerLevelRequired;
  struct Case {
    int souls, level;
    bool canBuy;
  };
  // The price itself is enough and one soul less is not. Ten times the price does not make up for
  // a level that is one too low.
  const Case cases[] = {{price, level, true},          {price - 1, level, false},     {price * 10, level - 1, false},
                        {price * 10, level + 3, true}, {0, level, false}};
  for (const Case& c : cases) {
    setSoulsAndLevel(c.souls, c.level);
    EXPECT_EQ(sword.CanBuy(), c.canBuy) << c.souls << " souls, level " << c.level;
  }
}

TEST_F(HeroInventoryTest, BuyingTakesThePriceAndStacksOnlyStackableItems) {
  setSoulsAndLevel(1000, 20);
  ItemObject& potion = item(ItemId::RedPotionSmall);
  ItemObject& rig = item(ItemId::IronRig);
  // Two rounds, so that the second purchase of each item shows the difference between stacking and
  // not stacking.
  for (int i = 0; i < 2; ++i) {
    potion.BuyItem();
    rig.BuyItem();
  }
  // Both rigs are paid for, even though the second one adds nothing to the acquired list.
  EXPECT_EQ(save().LoadHeroSouls(), 1000 - 2 * potion.soulsCost - 2 * rig.soulsCost);
  auto& acquired = hero().currentInventory().itemsAcquired.slots();
  ASSERT_EQ(acquired.size(), 2u);
  EXPECT_EQ(acquired[0].itemId, ItemId::RedPotionSmall);
  EXPECT_EQ(acquired[0].itemsNumber, 2);
  EXPECT_EQ(acquired[1].itemId, ItemId::IronRig);
  EXPECT_EQ(acquired[1].itemsNumber, 1);
  // The item's own record counts both purchases, while the entry in the acquired list stays at 1
  // because a rig does not stack.
  EXPECT_EQ(rig.GetItemData().itemNumberAcquired, 2);
  EXPECT_TRUE(rig.IsAcquired());

  // A price above what is left never takes the count below zero.
  setSoulsAndLevel(5, 20);
  rig.BuyItem();
  EXPECT_EQ(save().LoadHeroSouls(), 0);
}

TEST_F(HeroInventoryTest, SlotOperationsAnswerTheirErrorCodes) {
  ItemObject* potion = &item(ItemId::GreenPotionSmall);
  ItemObject* rig = &item(ItemId::IronRig);
  struct Case {
    const char* what;
    // Wrapped in a function so that the call happens in the loop below and not while the table is
    // being built.
    std::function<InventoryErrorData()> call;
    InventoryErrorId id;
    const char* description;
  };
  // The order matters, as all the calls work on the same inventory and later checks rely on what
  // the earlier ones left. Valid slots are 0 to 2. Adding to slot 3 reports a lack of space,
  // whereas removing from 5 or -1 reports a slot that does not exist.
  const Case cases[] = {
      {"AddPotion 0", [&] { return hero().AddPotion(0, potion); }, InventoryErrorId::Success, "Proceso exitoso"},
      {"AddPotion 0 again", [&] { return hero().AddPotion(0, potion); }, InventoryErrorId::Success, "Proceso exitoso"},
      {"AddPotion 3", [&] { return hero().AddPotion(3, potion); }, InventoryErrorId::NotEnoughSpaceInInventory,
       "There is not enough space in inventory"},
      {"AddRig 1 of a potion", [&] { return hero().AddRig(1, potion); }, InventoryErrorId::ItemsShouldBeOfSameType,
       "Items Should be of Same Type"},
      {"AddRig 1", [&] { return hero().AddRig(1, rig); }, InventoryErrorId::Success, "Proceso exitoso"},
      {"AddRig 1 again", [&] { return hero().AddRig(1, rig); }, InventoryErrorId::Success, "Proceso exitoso"},
      {"RemoveRig 5", [&] { return hero().RemoveRig(5, rig); }, InventoryErrorId::SlotDoesnotExist, "Slots does not exist"},
      {"RemovePotion -1", [&] { return hero().RemovePotion(-1, potion); }, InventoryErrorId::SlotDoesnotExist,
       "Slots does not exist"},
  };
  for (const Case& c : cases) {
    InventoryErrorData answer = c.call();
    EXPECT_EQ(answer.ErrorCode(), c.id) << c.what;
    EXPECT_EQ(answer.ErrorDescription, c.description) << c.what;
  }
  HeroInventoryData& inventory = hero().currentInventory();
  EXPECT_EQ(inventory.equipedPotions.slots()[0].itemsNumber, 2) << "a stackable potion stacks";
  // The second AddRig answered Success all the same, so the code alone does not tell whether the
  // number went up.
  EXPECT_EQ(inventory.equipedRigs.slots()[1].itemsNumber, 1) << "a rig does not";
  EXPECT_EQ(inventory.equipedPotions.GetSlotsNumber(ItemType::Potion), 1u) << "empty slots are not potions";

  // Drinking takes one piece; the slot stays in the bounded list.
  EXPECT_TRUE(hero().RemovePotion(0, potion).succeeded());
  EXPECT_TRUE(hero().RemovePotion(0, potion).succeeded());
  EXPECT_TRUE(inventory.equipedPotions.slots()[0].GetIsEmpty());
  EXPECT_EQ(inventory.equipedPotions.GetSlotsNumber(), 3u);
}

TEST_F(HeroInventoryTest, OnlyWeaponsAndShieldsGoIntoTheHands) {
  EXPECT_FALSE(hero().EquipItem(&item(ItemId::RedPotionSmall)));
  // Null is refused with a plain false, like any item that is neither weapon nor shield.
  EXPECT_FALSE(hero().EquipItem(nullptr));
  EXPECT_FALSE(hero().UnequipObject(&item(ItemId::IronRig)));
  EXPECT_EQ(hero().GetPrimaryWeapon(), &item(ItemId::BloodFlare));

  item(ItemId::NightShield).EquipItem();
  EXPECT_EQ(hero().GetShield(), &item(ItemId::NightShield));
  item(ItemId::NightShield).UnequipItem();
  // Taking the shield off leaves the hand empty. The wooden shield from the start does not come
  // back by itself.
  EXPECT_EQ(hero().GetShield(), nullptr);
  EXPECT_FALSE(item(ItemId::NightShield).IsEquiped());
}

TEST_F(HeroInventoryTest, EquippingAnotherWeaponIsSavedBeforeTheReportAndUnequipsTheOldOne) {
  world->registry().add<InventoryListener>();
  auto* listener = world->createObject("Listener")->addComponent<InventoryListener>();
  ItemObject& oldWeapon = item(ItemId::BloodFlare);
  // Fixes the starting state, so that the old weapon's later loss of its equipped mark is a real
  // change.
  ASSERT_EQ(hero().GetPrimaryWeapon(), &oldWeapon);
  ASSERT_TRUE(oldWeapon.IsEquiped());

  item(ItemId::SoulExecutor).EquipItem();
  EXPECT_EQ(hero().GetPrimaryWeapon(), &item(ItemId::SoulExecutor));
  EXPECT_TRUE(item(ItemId::SoulExecutor).IsEquiped());
  EXPECT_FALSE(oldWeapon.IsEquiped());
  // One swap touches two items, the old weapon and the new one, yet the listeners are told only
  // once.
  EXPECT_EQ(listener->reports, 1);
  EXPECT_EQ(listener->weaponSavedBeforeReport, ItemId::SoulExecutor);
  // The log is optional. A missing one is read as empty text, so the test fails on the comparison
  // and not on an access.
  EXPECT_NE(hero().currentInventory().primaryWeaponSlot.log.value_or("").find("new item SoulExecutor"), std::string::npos);

  // A failed change reports nothing.
  hero().AddPotion(7, &item<PotionObject>(ItemId::RedPotionSmall));
  EXPECT_EQ(listener->reports, 1);
}

TEST_F(HeroInventoryTest, UpgradingAtTheMaximumStillRaisesTheLevel) {
  ItemObject& shield = item(ItemId::IronShield);
  auto max = static_cast<int>(shield.itemLevelMax);
  while (!shield.ItemHasReachedMaxLevel()) shield.UpgradeItem();
  // The loop stops as soon as the item reports its maximum, so the level is exactly that value and
  // not one beyond it.
  EXPECT_EQ(shield.GetItemData().itemLevel, max);
  shield.UpgradeItem();
  // ItemHasReachedMaxLevel() only reports. UpgradeItem() does not stop there, so whoever wants the
  // limit kept has to ask first.
  EXPECT_EQ(shield.GetItemData().itemLevel, max + 1);
}

TEST_F(HeroInventoryTest, ASavedInventorySurvivesARestart) {
  setSoulsAndLevel(2000, 20);
  item(ItemId::BluePotionSmall).BuyItem();
  item(ItemId::TwistedPride).BuyItem();
  item(ItemId::TwistedPride).EquipItem();
  // Uses the last of the three slots, so the restart has to bring back the position as well as the
  // contents.
  hero().AddPotion(2, &item<PotionObject>(ItemId::BluePotionSmall));
  // A copy and not a reference, since restart() replaces the inventory this came from.
  HeroInventoryData before = hero().currentInventory();

  restart();
  EXPECT_EQ(hero().currentInventory(), before);
  EXPECT_EQ(hero().GetPrimaryWeapon(), &item(ItemId::TwistedPride));
  EXPECT_TRUE(item(ItemId::TwistedPride).IsEquiped());
  EXPECT_EQ(hero().currentInventory().equipedPotions.slots()[2].itemId, ItemId::BluePotionSmall);
  // Two purchases were paid for and nothing else: equipping the weapon and filling the potion slot
  // cost no souls.
  EXPECT_EQ(save().LoadHeroSouls(), 2000 - item(ItemId::BluePotionSmall).soulsCost - item(ItemId::TwistedPride).soulsCost);
}

TEST_F(HeroInventoryTest, EachSaveSlotKeepsItsOwnInventory) {
  item(ItemId::IronHell).EquipItem();
  // Nothing is saved explicitly before switching, so equipping must already have stored the weapon
  // under the old slot.
  save().SetCurrentSlot(SlotId::Slot1);
  EXPECT_EQ(hero().GetPrimaryWeapon(), &item(ItemId::BloodFlare)) << "slot 1 starts a new game";
  // The item records change with the save slot too, not just the hero's hands.
  EXPECT_FALSE(item(ItemId::IronHell).IsEquiped());
  item(ItemId::DarkFlare).EquipItem();
  // Going back shows that the change made in slot 1 did not reach slot 0.
  save().SetCurrentSlot(SlotId::Slot0);
  EXPECT_EQ(hero().GetPrimaryWeapon(), &item(ItemId::IronHell)) << "slot 0's weapon was not overwritten";
  EXPECT_FALSE(item(ItemId::DarkFlare).IsEquiped());
}

TEST_F(HeroInventoryTest, AnUnreadableItemFileReadsAsAFreshRecord) {
  // An output stream does not create missing folders. Without this the write would fail silently
  // and the test would only see an absent file.
  std::filesystem::create_directories(saveDir() / "Slot0");
  std::ofstream(saveDir() / "Slot0" / "AA0504.dat") << "not a save file";
  // Reading the broken file must neither throw nor report the item as owned.
  EXPECT_FALSE(item(ItemId::IronHell).IsAcquired());
  setSoulsAndLevel(2000, 20);
  item(ItemId::IronHell).BuyItem();
  EXPECT_TRUE(item(ItemId::IronHell).IsAcquired()) << "buying writes a sound record over it";
}

}  // namespace
