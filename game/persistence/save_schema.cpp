/*
 * Describes, as data, the .NET classes that may occur in the two kinds of save file: names, flags
 * and members in order. Small helpers build the layouts that recur, two factory functions collect
 * them into a schema, and the two accessors hand out one shared instance of each. Class names tie
 * the entries together, so a member's type name has to match the name of the entry that lays it
 * out.
 */
#include "game/persistence/save_schema.h"

using ek::nrbf::ClassLayout;
using ek::nrbf::MemberType;
using ek::nrbf::Schema;

namespace {

// Builds the .NET name of a generic list with one type argument. The element sits in double
// brackets together with its library, because it lives outside the system library:
// "InventorySystem.SlotData" becomes List`1[[InventorySystem.SlotData, followed by the library
// name and ]].
std::string genericList(std::string_view elementClass) {
  return "System.Collections.Generic.List`1[[" + std::string(elementClass) + ", " + std::string(kGameLibraryName) + "]]";
}

// A .NET enumeration is stored as an object with the single field value__, here a 32-bit integer.
// The first flag is set only for System classes, the second for enumerations and boxed numbers.
ClassLayout enumeration(std::string name) { return {std::move(name), false, true, {{"value__", MemberType::int32()}}}; }

ClassLayout vector3(std::string name) {
  return {std::move(name), false, false, {{"x", MemberType::single()}, {"y", MemberType::single()}, {"z", MemberType::single()}}};
}

std::vector<ClassLayout> inventoryClasses() {
  const auto itemType = MemberType::gameClass("InventorySystem.ItemType");
  const auto collection = MemberType::gameClass("InventorySystem.SlotCollectionData");
  const auto slot = MemberType::gameClass("InventorySystem.SlotData");
  // The store keeps the item definitions it was built from; definitions are never saved, so
  // in a file these lists can only be null.
  auto definitions = [](const char* objectClass) { return MemberType::systemClass(genericList(objectClass)); };
  // The slot list is described by the private fields of .NET's List: _items is the backing array,
  // which may be longer than the _size elements in use. The definition lists get no entry of their
  // own here, only a member type.
  return {
      enumeration("InventorySystem.ItemType"),
      enumeration("InventorySystem.ItemId"),
      enumeration("InventorySystem.CharacterId"),
      {"InventorySystem.SlotData", false, false,
       {{"slotType", itemType},
        {"itemId", MemberType::gameClass("InventorySystem.ItemId")},
        {"itemsNumber", MemberType::int32()},
        {"log", MemberType::string()}}},
      {slotListClassName(), true, false,
       {{"_items", MemberType::gameClass("InventorySystem.SlotData[]")},
        {"_size", MemberType::int32()},
        {"_version", MemberType::int32()}}},
      {"InventorySystem.SlotCollectionData", false, false,
       {{"slotCollectionType", itemType},
        {"maxSlots", MemberType::int32()},
        {"_slots", MemberType::systemClass(slotListClassName())}}},
      {"InventorySystem.HeroInventoryData", false, false,
       {{"currentCharacterId", MemberType::gameClass("InventorySystem.CharacterId")},
        {"primaryWeaponSlot", slot},
        {"shieldWeaponSlot", slot},
        {"equipedRigs", collection},
        {"equipedPotions", collection},
        {"itemsAcquired", collection}}},
      {"InventorySystem.StoreInventoryData", false, false,
       {{"potions", collection},
        {"meleeWeapons", collection},
        {"shields", collection},
        {"rigs", collection},
        {"spells", collection},
        {"potionItems", definitions("InventorySystem.PotionObject")},
        {"meleeWeaponItems", definitions("InventorySystem.MeleeWeaponObject")},
        {"spellItems", definitions("InventorySystem.SpellObject")},
        {"shieldItems", definitions("InventorySystem.ShieldObject")},
        {"rigItems", definitions("InventorySystem.RigObject")}}},
  };
}

Schema makeSaveSlotSchema() {
  Schema schema{std::string(kGameLibraryName), {}};
  auto& c = schema.classes;
  // A lone number saved as a whole file is a boxed object, so Int32 and Single need class entries
  // with their inner field m_value.
  c.push_back({"System.Int32", true, true, {{"m_value", MemberType::int32()}}});
  c.push_back({"System.Single", true, true, {{"m_value", MemberType::single()}}});
  c.push_back(enumeration("SceneId"));
  c.push_back(enumeration("LevelId"));
  c.push_back(vector3("Vector3Serializable"));
  c.push_back({"ItemData", false, false,
               {{"acquired", MemberType::boolean()},
                {"itemNumberAcquired", MemberType::int32()},
                {"itemLevel", MemberType::int32()},
                {"isEquiped", MemberType::boolean()}}});
  // Even a class without members needs its entry, since the schema decides which classes a file
  // may hold.
  c.push_back({"SceneData", false, false, {}});
  c.push_back({"GameData", false, false,
               {{"timePlaying", MemberType::single()},
                {"score", MemberType::int32()},
                {"deathsNumber", MemberType::int32()},
                {"currentSceneId", MemberType::gameClass("SceneId")},
                {"playerPosition", MemberType::gameClass("Vector3Serializable")}}});
  // Has the same three floats as Vector3Serializable but is a separate entry, because a file
  // identifies its class by name.
  c.push_back(vector3("SerializableVector3"));
  c.push_back({"HeroData", false, false,
               {{"gold", MemberType::int32()},
                {"health", MemberType::int32()},
                {"currentPosition", MemberType::gameClass("SerializableVector3")}}});
  c.push_back({"DoorData", false, false, {{"isClosed", MemberType::boolean()}}});
  // The temporary vector lives until the loop ends, so its layouts can be moved out instead of
  // copied.
  for (ClassLayout& layout : inventoryClasses()) c.push_back(std::move(layout));
  return schema;
}

// Kept apart from the slot schema: Persistence.GameData is a different class from GameData and
// stores its scene as a plain integer, not as a SceneId.
Schema makeGamePersistenceSchema() {
  Schema schema{std::string(kGameLibraryName), {}};
  schema.classes.push_back(enumeration("FinalBossId"));
  schema.classes.push_back(vector3("Persistence.VectorSerializable3"));
  schema.classes.push_back({"Persistence.GameData", false, false,
                            {{"currentScene", MemberType::int32()},
                             {"playerLastPosition", MemberType::gameClass("Persistence.VectorSerializable3")},
                             {"timePlaying", MemberType::single()},
                             {"deaths", MemberType::int32()}}});
  schema.classes.push_back({"Persistence.FinalBossStateData", false, false,
                            {{"finalBossId", MemberType::gameClass("FinalBossId")}, {"dead", MemberType::boolean()}}});
  return schema;
}

}  // namespace

// Used both as the name of the list's entry and as the type of the _slots member; taking both from
// here keeps them identical.
std::string slotListClassName() { return genericList("InventorySystem.SlotData"); }

const Schema& saveSlotSchema() {
  // Built on the first call, once even with several threads, and alive until the program ends, so
  // callers may hold on to the reference.
  static const Schema schema = makeSaveSlotSchema();
  return schema;
}

const Schema& gamePersistenceSchema() {
  static const Schema schema = makeGamePersistenceSchema();
  return schema;
}
