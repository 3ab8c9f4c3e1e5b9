// The store overlay as a player meets it: its tabs, the rows of a page for a hero of a given
// level and purse, and buying through the confirmation.

#include "engine/core/transform.h"
#include "game/inventory/hero_inventory_repository.h"
#include "game/inventory/inventory_repository.h"
#include "game/persistence/save_system.h"
#include "game/player/animation/animation_position.h"
#include "game/ui/dialog_ui.h"
#include "game/ui/hero_inventory_ui.h"
#include "game/ui/inventory_button.h"
#include "game/ui/inventory_ui.h"
#include "game/ui/items_screen.h"
#include "game/ui/slot_view.h"
#include "support/world_fixture.h"

using namespace InventorySystem;

namespace {

// Works the store and the hero's own overlay through the same handlers a click would call, then
// checks the widgets, the saved souls and the hero's inventory. Pages fill when they are first
// shown, so a test has to open the overlay and switch to a tab before it can look up that tab's
// rows. Tab switches take time and share one static flag, which tests wait on. Purchases and moves
// between bag and slots change the stored data, and the rows follow after a step.
class InventoryScreensTest : public ektest::WorldFixture {
 protected:
  void open(int souls, int level) {
    loadScene("Shop", {{"objects", nlohmann::json::array()}});
    // Souls and level are saved before the screen is shown, because the rows are built from them:
    // price colours and level locks depend on both.
    SaveSystem::instance()->SaveHeroSouls(souls);
    SaveSystem::instance()->SaveHeroLevel(level);
    store = InventoryUI::instance();
    ASSERT_NE(store, nullptr);
    store->ShowScreen();
    stepSeconds(1);
  }
  InventoryButton* tab(const std::string& title) {
    for (InventoryButton* t : world->findObjectsOfType<InventoryButton>())
      if (t->titleText == title) return t;
    return nullptr;
  }
  ItemsScreen* page(ItemType type) {
    for (ItemsScreen* p : world->findObjectsOfType<ItemsScreen>())
      if (p->itemType == type) return p;
    return nullptr;
  }
  // The page must exist, as it is used without a check. A page that has not been shown has no
  // rows, so the result is then null.
  SlotStoreView* row(ItemType type, ItemId id) {
    for (const auto& view : page(type)->slotViews)
      if (view && view->slotData.itemId == id) return dynamic_cast<SlotStoreView*>(view.get());
    return nullptr;
  }
  void showWeapons() {
    tab("inventory.weapons")->OnClick();
    // Without this wait the weapon rows might not be there yet, and a further tab click would be
    // ignored.
    ASSERT_TRUE(stepUntil([&] { return !InventoryButton::changingScreen; }, 3));
  }
  // A missing object counts as hidden. activeSelf reads the object's own flag and not its
  // parents', so this tells which buttons a row offers.
  static bool shown(const ek::Handle<ek::GameObject>& o) { return o && o->activeSelf(); }

  InventoryUI* store = nullptr;
};

TEST_F(InventoryScreensTest, TabsSwitchOneAtATimeAndIgnoreClicksMeanwhile) {
  open(0, 1);
  InventoryButton* potions = tab("inventory.potions");
  InventoryButton* weapons = tab("inventory.weapons");
  InventoryButton* shields = tab("inventory.shields");
  ASSERT_TRUE(potions && weapons && shields);
  EXPECT_TRUE(potions->isActive);
  EXPECT_EQ(page(ItemType::Potion)->slotViews.size(), 9u) << "the first page fills itself once shown";

  potions->OnClick();
  EXPECT_FALSE(InventoryButton::changingScreen) << "clicking the active tab does nothing";

  weapons->OnClick();
  // The flag is up as soon as the click returns, so the next click, made without a step between,
  // falls inside the running switch.
  EXPECT_TRUE(InventoryButton::changingScreen);
  shields->OnClick();  // ignored: a switch is running
  ASSERT_TRUE(stepUntil([&] { return !InventoryButton::changingScreen; }, 3));
  step(2);
  EXPECT_TRUE(weapons->isActive);
  EXPECT_FALSE(potions->isActive);
  EXPECT_FALSE(shields->isActive);
  EXPECT_EQ(store->gameObject().transform().find("Title")->gameObject().getComponent<ek::Text>()->text, "Weapons");
  EXPECT_EQ(page(ItemType::MeleeWeapon)->slotViews.size(), 26u);
  EXPECT_TRUE(page(ItemType::Shield)->slotViews.empty()) << "never shown, never filled";
}

TEST_F(InventoryScreensTest, RowsShowWhatTheHeroMayDoWithEachItem) {
  // 100 souls lie between the two prices used here, 30 for the potion and 160 for the sword, so
  // both button colours appear.
  open(100, 1);
  SlotStoreView* potion = row(ItemType::Potion, ItemId::RedPotionSmall);
  ASSERT_NE(potion, nullptr);
  EXPECT_EQ(potion->itemNumberText->text, "1");
  // The number is hidden through its colour's alpha while the text object stays, which is why
  // alpha is checked here and for the sword below.
  EXPECT_EQ(potion->itemNumberText->color.a, 1) << "a stackable item shows its count";
  EXPECT_EQ(potion->buyButtonText->text, "Buy");
  EXPECT_EQ(potion->buyButtonImage->color, potion->greenBuyColor) << "100 souls buy a 30-soul potion";

  showWeapons();
  // Three swords for three cases: owned and in hand, within the hero's level but too dear, and
  // above the hero's level.
  SlotStoreView* starting = row(ItemType::MeleeWeapon, ItemId::BloodFlare);
  SlotStoreView* tooDear = row(ItemType::MeleeWeapon, ItemId::BlindPunisher);
  SlotStoreView* tooHigh = row(ItemType::MeleeWeapon, ItemId::TwistedPride);
  ASSERT_TRUE(starting && tooDear && tooHigh);
  EXPECT_EQ(starting->itemNumberText->color.a, 0) << "a single piece shows no number";
  EXPECT_FALSE(shown(starting->buyButton));
  EXPECT_TRUE(shown(starting->upgradeButton));
  EXPECT_EQ(starting->upgradeButtonText->text, "Upgrade");
  EXPECT_TRUE(shown(starting->unequipButton)) << "the starting sword is in hand";
  EXPECT_FALSE(shown(starting->equipButton));

  EXPECT_EQ(tooDear->buyButtonText->text, "Buy");
  EXPECT_EQ(tooDear->buyButtonImage->color, tooDear->redBuyColor) << "160 souls needed";

  // The level lock takes the place of the offer: the button names the level and the cost text says
  // "Required" where a price would stand.
  EXPECT_EQ(tooHigh->buyButtonText->text, "Level 3");
  EXPECT_EQ(tooHigh->soulsCostText->text, "Required");
  EXPECT_FALSE(shown(tooHigh->upgradeButton) || shown(tooHigh->equipButton) || shown(tooHigh->unequipButton));
}

TEST_F(InventoryScreensTest, BuyingAsksFirstThenTheRowOffersUpgradeAndEquip) {
  open(200, 1);
  showWeapons();
  SlotStoreView* sword = row(ItemType::MeleeWeapon, ItemId::BlindPunisher);
  ASSERT_NE(sword, nullptr);
  sword->OnBuyButtonDown();
  DialogUI* question = world->findObjectOfType<DialogUI>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->titleText->text, "Alert");
  EXPECT_EQ(question->messageText->text, "Do You Want To Buy This?");
  EXPECT_EQ(SaveSystem::instance()->LoadHeroSouls(), 200) << "nothing is paid before the answer";

  // The payment happens in this answer: 200 - 160 leaves the 40 souls checked below.
  question->OnPositiveButtonClick();
  step(2);
  EXPECT_EQ(SaveSystem::instance()->LoadHeroSouls(), 40);
  EXPECT_FALSE(shown(sword->buyButton));
  EXPECT_TRUE(shown(sword->upgradeButton));
  EXPECT_TRUE(shown(sword->equipButton));
  // Buying does not equip, so the row offers "equip" and not yet "unequip".
  EXPECT_FALSE(shown(sword->unequipButton));

  sword->OnEquipClick();
  EXPECT_EQ(HeroInventoryRepository::instance()->GetPrimaryWeapon()->GetItemId(), ItemId::BlindPunisher);
  auto* status = world->findObjectOfType<AnimationPosition>();
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->weaponNameText->text, "Blind Punisher") << "the status page shows the new sword";
  EXPECT_EQ(status->weaponSprite->sprite, sword->itemObject->GetItemSprite());
  EXPECT_TRUE(shown(sword->unequipButton));
  EXPECT_TRUE(shown(row(ItemType::MeleeWeapon, ItemId::BloodFlare)->equipButton)) << "the old sword can go back";

  // Too few souls now: no question, just the error sound.
  stepSeconds(1);
  // Relies on this sword costing more than the 40 souls left. The second waited before it gives
  // the answered question time to go, so a dialog found now would be a new one.
  row(ItemType::MeleeWeapon, ItemId::UnholySoul)->OnBuyButtonDown();
  EXPECT_EQ(world->findObjectOfType<DialogUI>(), nullptr);
}

// The hero's own overlay: the pop-up's "use" on a bought potion puts it in a potion slot, a
// potion slot's "use" takes it back, and a full set of slots refuses another potion.
TEST_F(InventoryScreensTest, TheHeroOverlayMovesPotionsBetweenTheBagAndTheSlots) {
  loadScene("Camp", {{"objects", nlohmann::json::array()}});
  // Plenty of souls and a high level, so that neither price nor level gets in the way of the
  // purchases.
  SaveSystem::instance()->SaveHeroSouls(5000);
  SaveSystem::instance()->SaveHeroLevel(20);
  HeroInventoryUI::instance()->ShowScreen();
  stepSeconds(1);
  auto* bag = world->findObjectOfType<HeroItemsScreen>();
  auto* belt = world->findObjectOfType<EquippedPotionsScreen>();
  ASSERT_TRUE(bag && belt);
  EXPECT_TRUE(bag->slotViews.empty());
  EXPECT_EQ(belt->slotViews.size(), 3u);

  InventoryRepository& items = *InventoryRepository::instance();
  // BuyItem is called on the item itself, so no confirmation comes up. Two pieces of one kind
  // share a single row.
  for (int i = 0; i < 2; ++i) items.GetItem(ItemId::RedPotionSmall)->BuyItem();
  step();
  ASSERT_EQ(bag->slotViews.size(), 1u) << "a row appears for the first purchase";
  EXPECT_EQ(bag->slotViews[0]->itemNumberText->text, "2");

  // Through the pop-up, as a click on the row opens it.
  bag->slotViews[0]->OnClick();
  ASSERT_NE(DialogueItem::existing(), nullptr);
  DialogueItem::existing()->OnUseClick();
  step();
  // A reference, so the checks below see each move as it happens without fetching the inventory
  // again.
  HeroInventoryData& hero = HeroInventoryRepository::instance()->currentInventory();
  EXPECT_EQ(hero.equipedPotions.slots()[0].itemId, ItemId::RedPotionSmall);
  EXPECT_EQ(hero.itemsAcquired.slots()[0].itemsNumber, 1);
  // The second piece goes through the row's own handler, without the pop-up, and joins the first
  // in slot 0.
  bag->slotViews[0]->OnUseClick();
  EXPECT_EQ(hero.equipedPotions.slots()[0].itemsNumber, 2) << "the same potion stacks in its slot";
  step();
  EXPECT_TRUE(bag->slotViews.empty()) << "the bag's row goes with its last piece";

  // Slot 0 holds small red potions, so blue takes slot 1 and green slot 2. The medium red is
  // another item, does not stack on the small one, and finds no slot.
  for (ItemId id : {ItemId::BluePotionSmall, ItemId::GreenPotionSmall, ItemId::RedPotionMedium}) {
    items.GetItem(id)->BuyItem();
    step();
    // The last row is the potion just bought: the bag was empty before the loop, and blue and
    // green each leave it before the next purchase.
    bag->slotViews.back()->OnUseClick();
    step();
  }
  EXPECT_EQ(hero.equipedPotions.slots()[1].itemId, ItemId::BluePotionSmall);
  EXPECT_EQ(hero.equipedPotions.slots()[2].itemId, ItemId::GreenPotionSmall);
  ASSERT_EQ(bag->slotViews.size(), 1u) << "no slot left for the fourth potion";
  EXPECT_EQ(bag->slotViews[0]->slotData.itemId, ItemId::RedPotionMedium);

  // One of the two small reds goes back: the slot keeps 1, and the bag shows it in a row of its
  // own beside the refused medium red.
  belt->slotViews[0]->OnUseClick();
  step();
  EXPECT_EQ(hero.equipedPotions.slots()[0].itemsNumber, 1);
  EXPECT_EQ(bag->slotViews.size(), 2u) << "a piece back in the bag";
}

}  // namespace
