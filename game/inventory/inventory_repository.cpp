/*
 * Loads the item tables on demand and answers lookups from the one list they fill. The first call
 * to items() runs each table through loadItemTable, which parses the JSON, makes objects by class
 * name and fills their declared fields. Lookups by id scan the list in order; lookups by kind
 * filter it by C++ class. The list owns the definitions, so the pointers handed out are valid only
 * while this component lives.
 */
#include "game/inventory/inventory_repository.h"

#include <fstream>

#include "engine/core/singleton.h"
#include "engine/core/world.h"
#include "engine/data/data_error.h"

namespace InventorySystem {

InventoryRepository* InventoryRepository::instance() { return ek::singletonInstance<InventoryRepository>(); }

void InventoryRepository::awake() { ek::claimSingleton(this); }

const std::vector<std::unique_ptr<ItemObject>>& InventoryRepository::items() {
  if (!items_.empty()) return items_;
  // A bad table leaves the catalogue without it; the message names the file and the item.
  for (const std::string& table : itemTables) {
    try {
      // A table is loaded completely before its first item moves over, so an error in the tenth
      // entry also keeps out the nine before it.
      auto loaded = loadItemTable(world().data().dataDir() / table, world().project());
      for (auto& item : loaded) items_.push_back(std::move(item));
    } catch (const ek::DataError& e) {
      ek::logError(e.what());
    }
  }
  return items_;
}

ItemObject* InventoryRepository::GetItem(ItemId itemId) {
  for (const auto& item : items())
    if (item->itemId == itemId) return item.get();
  return nullptr;
}

std::vector<ItemObject*> InventoryRepository::GetItems() {
  std::vector<ItemObject*> out;
  for (const auto& item : items()) out.push_back(item.get());
  return out;
}

namespace {
template <class T>
std::vector<ItemObject*> asItems(const std::vector<T*>& list) {
  return {list.begin(), list.end()};
}
}  // namespace

std::vector<ItemObject*> InventoryRepository::GetItems(ItemType itemType) {
  switch (itemType) {
    case ItemType::All: return GetItems();
    case ItemType::Potion: return asItems(GetItems<PotionObject>());
    // SkillObject derives straight from ItemObject, so the cast to SpellObject skips it even
    // though its kind() is Spell.
    case ItemType::Spell: return asItems(GetItems<SpellObject>());
    case ItemType::Rig: return asItems(GetItems<RigObject>());
    case ItemType::MeleeWeapon: return asItems(GetItems<MeleeWeaponObject>());
    case ItemType::Shield: return asItems(GetItems<ShieldObject>());
    case ItemType::Food:
    case ItemType::Weapons: break;
  }
  return {};
}

void InventoryRepository::report(nlohmann::json& entry) const {
  // Counts what is loaded without calling items(), so it shows 0 until the first lookup.
  entry["inventoryRepository"] = {{"items", items_.size()}};
}

std::vector<std::unique_ptr<ItemObject>> loadItemTable(const std::filesystem::path& file, const ek::Project& project) {
  std::string name = file.string();
  std::ifstream in(file);
  if (!in) throw ek::DataError(name + ": cannot be read");
  // Parsing with exceptions turned off yields a discarded value on bad input, which becomes a
  // DataError that items() can catch.
  nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
  if (table.is_discarded()) throw ek::DataError(name + ": not valid JSON");
  if (!table.is_object() || !table.contains("class") || !table["class"].is_string() || !table.contains("items") ||
      !table["items"].is_array())
    throw ek::DataError(name + ": expected {\"class\": …, \"items\": [...]}");
  std::string className = table["class"].get<std::string>();
  // Checking the name once here also lets the loop below use the result of makeItemObject without
  // a null check.
  if (!makeItemObject(className)) throw ek::DataError(name + ": unknown item class \"" + className + "\"");

  std::vector<std::unique_ptr<ItemObject>> items;
  ek::FieldContext ctx(project, name);
  for (std::size_t i = 0; i < table["items"].size(); ++i) {
    const nlohmann::json& entry = table["items"][i];
    ctx.objectPath = "items[" + std::to_string(i) + "]";
    if (!entry.is_object()) ctx.fail("expected an object");
    if (!entry.contains("itemId")) ctx.fail("no itemId");
    auto item = makeItemObject(className);
    ek::Fields fields;
    item->declareFields(fields);
    ek::loadFields(fields, entry, ctx);
    // The id's bits above the lowest eight hold its ItemType: 0x0203 >> 8 is 2, so the item must
    // accept ItemType value 2. This keeps a shield's id out of a potion table.
    if (item->itemId == ItemId::Empty || !item->ItemIsTypeOf(static_cast<ItemType>(static_cast<int>(item->itemId) >> 8)))
      ctx.fail("item " + ek::enumName(item->itemId) + " is not of the kind " + className + " holds");
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace InventorySystem
