#pragma once
// The item catalogue: every item definition, read once per run from the item tables named
// in its template, and looked up by id or by kind. The catalogue survives scene loads.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/inventory/item_kinds.h"

namespace InventorySystem {

class InventoryRepository : public ek::Component {
  EK_COMPONENT(InventoryRepository)
 public:
  static constexpr const char* kTemplatePath = "Inventory/Repository/InventoryRepository";
  /// The catalogue, found in the loaded scenes or made from its template.
  static InventoryRepository* instance();

  /// Item tables under the data folder, in catalogue order. Each is
  /// {"class": "PotionObject", "items": [{"itemId": "RedPotionSmall", …}, …]}.
  std::vector<std::string> itemTables;

  /// Every definition in catalogue order; read from the tables when not read yet (or when
  /// the last read found nothing).
  const std::vector<std::unique_ptr<ItemObject>>& items();

  /// The first definition with this id, or null.
  ItemObject* GetItem(ItemId itemId);
  /// The first definition with this id if it is a T, else null.
  template <class T>
  T* GetItem(ItemId itemId) {
    return dynamic_cast<T*>(GetItem(itemId));
  }
  template <class T>
  bool ItemIs(ItemId itemId) {
    return GetItem<T>(itemId) != nullptr;
  }
  std::vector<ItemObject*> GetItems();
  template <class T>
  std::vector<T*> GetItems() {
    std::vector<T*> out;
    for (const auto& item : items())
      if (T* t = dynamic_cast<T*>(item.get())) out.push_back(t);
    return out;
  }
  /// All: every definition; Potion, Spell, Rig, MeleeWeapon, Shield: the definitions of that
  /// class (skills are not spells here); Food and Weapons: none.
  std::vector<ItemObject*> GetItems(ItemType itemType);

  void declareFields(ek::Fields& f) override { f("itemTables", itemTables); }
  void awake() override;
  void report(nlohmann::json& entry) const override;

 private:
  std::vector<std::unique_ptr<ItemObject>> items_;
};

/// Reads one item table. Throws ek::DataError naming the file, the item and the field.
std::vector<std::unique_ptr<ItemObject>> loadItemTable(const std::filesystem::path& file, const ek::Project& project);

}  // namespace InventorySystem
