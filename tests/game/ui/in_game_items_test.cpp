// The in-game potion row: a potion in a slot is drunk with its key, refills the bar it
// names by its points, and the row then waits out the potion's cool-down, its bar
// shrinking with the time left.

#include "engine/core/transform.h"
#include "game/inventory/hero_inventory_repository.h"
#include "game/inventory/inventory_repository.h"
#include "game/inventory/item_kinds.h"
#include "game/ui/in_game_items_ui.h"
#include "game/ui/slot_view.h"
#include "game/player/hero_fixture.h"  // tests/game/player

using namespace InventorySystem;
using herotest::flatGround;
using nlohmann::json;

namespace {

// Drinks potions from the hero's first slot with a key press and follows the three places that
// change: the hero's health, the stored count and the on-screen row. The potion is added through
// the inventory repository, and the row shows it after a couple of steps. A use lowers the count
// and starts a cool-down, during which further presses are ignored and the bar shrinks with the
// time left.
class InGameItemsTest : public herotest::HeroFixture {
 protected:
  SlotInGameView* firstRow() {
    InGameItemsUI* row = InGameItemsUI::instance();
    if (!row || row->potionsScreen->slotViews.empty()) return nullptr;
    // The cast gives null for a view of another kind, so the caller's one null check covers that
    // as well as a missing or empty row.
    return dynamic_cast<SlotInGameView*>(row->potionsScreen->slotViews[0].get());
  }
};

TEST_F(InGameItemsTest, APotionInASlotRefillsHealthAndTheRowCoolsDown) {
  loadFloor(json::array({flatGround()}));
  auto* potion = InventoryRepository::instance()->GetItem<PotionObject>(ItemId::RedPotionSmall);
  ASSERT_NE(potion, nullptr);
  ASSERT_TRUE(HeroInventoryRepository::instance()->AddPotion(0, potion).succeeded());
  // Two pieces, so that one is left to refuse during the cool-down and to drink after it.
  ASSERT_TRUE(HeroInventoryRepository::instance()->AddPotion(0, potion).succeeded());
  step(2);
  SlotInGameView* row = firstRow();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->slotData.itemsNumber, 2);
  hero->health = 40;

  tap("Item1");
  step(3);
  ASSERT_TRUE(row->isRecovering);
  float duration = potion->GetItemRecoverDuration();
  ek::Transform& bar = row->recoveryImage->transform();
  EXPECT_NEAR(bar.localScale().y, row->initialScaleY, 0.05f) << "a full bar right after use";
  EXPECT_EQ(HeroInventoryRepository::instance()->currentInventory().equipedPotions.slots()[0].itemsNumber, 1);

  stepSeconds(duration / 2);
  EXPECT_NEAR(bar.localScale().y, row->initialScaleY / 2, 0.05f) << "half a bar half way";
  EXPECT_GT(hero->health, 40) << "health rises";
  tap("Item1");
  step(3);
  EXPECT_EQ(HeroInventoryRepository::instance()->currentInventory().equipedPotions.slots()[0].itemsNumber, 1)
      << "a use during the cool-down is ignored";

  // The extra 0.1 s makes sure the cool-down is over.
  stepSeconds(duration / 2 + 0.1);
  EXPECT_FALSE(row->isRecovering);
  // Healing stops at the hero's full health: from 40, a potion of 80 points would end at 100 if
  // that were the maximum, not at 120.
  EXPECT_NEAR(hero->health,
              std::min(40.0f + static_cast<float>(potion->GetAdditionalPoints()), static_cast<float>(hero->initialHealth)),
              0.01f)
      << "the potion's points, no more";
  tap("Item1");
  step(3);
  EXPECT_TRUE(row->isRecovering) << "ready again after the cool-down";
  // The second drink takes the last piece, yet the row still cools down although its slot is now
  // empty.
  EXPECT_TRUE(HeroInventoryRepository::instance()->currentInventory().equipedPotions.slots()[0].GetIsEmpty());
}

}  // namespace
