// The item catalogue as the game ships it: every item of every kind, lookups by id and kind,
// names, and the messages of a bad item table.

#include <fstream>

#include "game/inventory/item_kinds.h"
#include "inventory_fixture.h"

using namespace InventorySystem;

namespace {

// The tests look items up in the loaded catalogue by id, by kind and by class, and compare what
// comes back with fixed counts, names and values. Several ids may lead to one definition, so
// identity is checked by comparing pointers. The table test at the end needs no fixture: it writes
// faulty tables to a temporary file and reads the loader's error messages.
class CatalogueTest : public ektest::InventoryFixture {};

TEST_F(CatalogueTest, EveryItemIdHasADefinitionOfItsKind) {
  for (const auto& entry : ekEnumNames(ItemId{})) {
    if (entry.value == ItemId::Empty) continue;
    ItemObject* item = catalogue().GetItem(entry.value);
    ASSERT_NE(item, nullptr) << entry.name;
    // The kind sits in the bits above the low byte of the id: 0x0199 >> 8 gives kind 1. A new item
    // therefore needs an id in the range of its kind.
    auto kind = static_cast<ItemType>(static_cast<int>(entry.value) >> 8);
    EXPECT_TRUE(item->ItemIsTypeOf(kind)) << entry.name;
    EXPECT_FALSE(item->GetItemSprite().empty()) << entry.name;
    EXPECT_FALSE(item->GetItemDescription().empty()) << entry.name;
    EXPECT_GE(item->GetPlayerLevelRequired(), 1) << entry.name;
  }
  EXPECT_EQ(catalogue().GetItems().size(), 79u);
}

TEST_F(CatalogueTest, KindsListTheirOwnClassesInCatalogueOrder) {
  // The kinds with entries give 9 + 10 + 2 + 26 + 22 = 69, and the 10 found through FoodObject
  // below bring that to the full 79. Asking for the kinds Food or Weapons yields an empty list.
  // Adding an item to the tables means changing these numbers.
  const std::pair<ItemType, std::size_t> counts[] = {{ItemType::All, 79},   {ItemType::Potion, 9},
                                                     {ItemType::Spell, 10}, {ItemType::Rig, 2},
                                                     {ItemType::MeleeWeapon, 26}, {ItemType::Shield, 22},
                                                     {ItemType::Food, 0},   {ItemType::Weapons, 0}};
  for (auto [type, count] : counts) EXPECT_EQ(catalogue().GetItems(type).size(), count) << ek::enumName(type);
  EXPECT_EQ(catalogue().GetItems<FoodObject>().size(), 10u);
  // The first and last entry stand for the whole order, so a weapon added at either end of the
  // list changes this test.
  std::vector<ItemObject*> weapons = catalogue().GetItems(ItemType::MeleeWeapon);
  EXPECT_EQ(weapons.front()->GetItemId(), ItemId::BloodFlare);
  EXPECT_EQ(weapons.back()->GetItemId(), ItemId::DivineExecution);
}

TEST_F(CatalogueTest, MediumAndBigPotionsShareOneDefinitionById) {
  ItemObject* medium = catalogue().GetItem(ItemId::RedPotionMedium);
  EXPECT_EQ(catalogue().GetItem(ItemId::RedPotionBig), medium);
  EXPECT_EQ(medium->GetSoulsCost(), 80);
  EXPECT_TRUE(catalogue().ItemIs<PotionObject>(ItemId::RedPotionBig));
  EXPECT_FALSE(catalogue().ItemIs<ShieldObject>(ItemId::RedPotionBig));
  // The typed lookup answers null when the item exists but is of another class, just as the plain
  // one does for an id without an item.
  EXPECT_EQ(catalogue().GetItem<ShieldObject>(ItemId::RedPotionBig), nullptr);
  EXPECT_EQ(catalogue().GetItem(ItemId::Empty), nullptr);
  EXPECT_EQ(catalogue().GetItem(static_cast<ItemId>(0x0199)), nullptr);
}

TEST_F(CatalogueTest, NamesPutABlankBeforeCapitalsInsideWords) {
  // Each capital after the first letter gets a blank, even within a run of capitals, which is why
  // FearFUL comes out as "Fear F U L".
  const std::pair<ItemId, const char*> names[] = {
      {ItemId::RedPotionSmall, "Red Potion Small"}, {ItemId::SpellDeffenderRig, "Spell Deffender Rig"},
      {ItemId::FearFUL, "Fear F U L"},              {ItemId::Ham, "Ham"},
      {ItemId::RedPotionBig, "Red Potion Medium"},  // the id's first name
  };
  for (auto [id, name] : names) EXPECT_EQ(item(id).GetItemName(), name) << ek::enumName(id);
}

TEST_F(CatalogueTest, KindValuesReachTheDefinitions) {
  auto& potion = item<PotionObject>(ItemId::BluePotionSmall);
  EXPECT_EQ(potion.GetPointsType(), PointsType::MP);
  EXPECT_GT(potion.GetAdditionalPoints(), 0);
  EXPECT_TRUE(potion.GetIsStackable());
  auto& weapon = item<MeleeWeaponObject>(ItemId::IronHell);
  EXPECT_FALSE(weapon.GetIsStackable());
  EXPECT_EQ(weapon.GetAttackSfx(0), "");
  // Index 9 is asked for as well as 0 to show that a position without a sound answers an empty
  // string and does not fail.
  EXPECT_EQ(weapon.GetAttackSfx(9), "");
  EXPECT_EQ(weapon.GetAttackEffectPrefab(), "");
  EXPECT_TRUE(weapon.ItemCanBeUpgrated());
  EXPECT_FALSE(potion.ItemCanBeUpgrated());
  EXPECT_GT(item<ShieldObject>(ItemId::TitanShield).GetDeffensePoints(), 0);
}

TEST(ItemTableTest, BadTablesNameTheFileTheItemAndTheProblem) {
  // In the first table the faulty entry comes second, so the message has to carry the right index,
  // items[1]. The others fail one stage each: field name, value type, item id, class name, overall
  // shape and JSON syntax.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"class": "PotionObject", "items": [{"itemId": "RedPotionSmall"}, {"itemId": "Ham", "soulsCost": 1}]})",
       "items[1]: item Ham is not of the kind PotionObject holds"},
      {R"({"class": "PotionObject", "items": [{"itemId": "RedPotionSmall", "colour": 1}]})", "items[0]: colour: unknown field"},
      {R"({"class": "PotionObject", "items": [{"itemId": "RedPotionSmall", "soulsCost": "a lot"}]})",
       "items[0]: soulsCost: expected a whole number"},
      {R"({"class": "PotionObject", "items": [{"itemId": "Nothing"}]})", "items[0]: itemId: unknown value \"Nothing\""},
      {R"({"class": "Teapot", "items": []})", "unknown item class \"Teapot\""},
      {R"({"items": []})", "expected {\"class\""},
      {R"({"class": )", "not valid JSON"},
  };
  // The process id keeps test processes that run at the same time from writing to the same file.
  std::filesystem::path file = std::filesystem::temp_directory_path() / ("emberkeep-items-" + std::to_string(::getpid()) + ".json");
  ek::Project project;
  for (auto [text, message] : cases) {
    // The unnamed stream is closed at the end of the statement, so the text is on disk before the
    // loader opens the file. Opening it again cuts off the previous case.
    std::ofstream(file) << text;
    try {
      loadItemTable(file, project);
      // Reached only if the loader did not throw, which would otherwise pass unnoticed.
      ADD_FAILURE() << "accepted: " << text;
    } catch (const ek::DataError& e) {
      std::string what = e.what();
      EXPECT_NE(what.find(file.string()), std::string::npos) << what;
      EXPECT_NE(what.find(message), std::string::npos) << what;
    }
  }
  std::filesystem::remove(file);
  // With the file gone, the same call shows that a missing file is reported with the same error
  // type as a bad one.
  EXPECT_THROW(loadItemTable(file, project), ek::DataError);
}

}  // namespace
