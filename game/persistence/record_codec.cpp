/*
 * Converts each saved type to and from a tree of named members, with one encode and decode pair
 * per type. Records nest: encode calls encodeRecord() for inner records and puts plain numbers and
 * booleans in directly, while decode goes back through required(), which reaches the inner type's
 * decode by way of decodeRecord(). An exception thrown deep in the tree therefore ends the
 * decoding of the whole record. The member names are the file format, so the two halves of a pair
 * must spell them alike.
 */
#include "game/persistence/record_codec.h"

#include "engine/serialization/nrbf_error.h"
#include "game/persistence/save_schema.h"

using ek::nrbf::ArrayNode;
using ek::nrbf::Instance;
using ek::nrbf::Node;
using ek::nrbf::NrbfError;
using namespace InventorySystem;

namespace {

/// A member that must hold a record of T (null is malformed: the game never saves one).
template <class T>
T required(const Instance& object, std::string_view member) {
  const Node& node = object.member(member);
  std::optional<T> value = decodeRecord<T>(node);
  // decodeRecord() gives nullopt for null and for another class alike; both become an error here
  // that names the place. A HeroData whose currentPosition is null reports
  // "HeroData.currentPosition is not a SerializableVector3".
  if (!value) throw NrbfError(object.className + "." + std::string(member) + " is not a " + std::string(RecordCodec<T>::kClassName));
  return *value;
}

template <class E>
Node encodeEnum(E value) {
  return ek::nrbf::enumNode(std::string(RecordCodec<E>::kClassName), static_cast<std::int32_t>(value));
}
// Reads back value__, the field in which .NET keeps an enum's number. Files hold numbers and not
// enumerator names, so renaming an enumerator changes nothing, while renumbering one changes what
// existing files mean.
template <class E>
E decodeEnum(const Instance& object) {
  return static_cast<E>(object.member("value__").int32());
}

template <class V>
Node encodeVector(const V& v) {
  return Instance{std::string(RecordCodec<V>::kClassName), {}}.with("x", v.x).with("y", v.y).with("z", v.z);
}
template <class V>
V decodeVector(const Instance& object) {
  return V{object.member("x").single(), object.member("y").single(), object.member("z").single()};
}

// m_value is the field in which .NET's own Int32 and Single keep their number, so a bare number
// gets the shape of an object with one member.
template <class T>
Node boxed(T value) {
  return Instance{std::string(RecordCodec<T>::kClassName), {}}.with("m_value", value);
}

}  // namespace

// Defines the two functions that EK_RECORD_CODEC declares in the header. A new enum needs a line
// in both places: without the one here, the program does not link once the codec is used.
#define EK_ENUM_CODEC(Type)                                                      \
  Node RecordCodec<Type>::encode(const Type& value) { return encodeEnum(value); } \
  Type RecordCodec<Type>::decode(const Instance& object) { return decodeEnum<Type>(object); }
EK_ENUM_CODEC(SceneId)
EK_ENUM_CODEC(LevelId)
EK_ENUM_CODEC(FinalBossId)
EK_ENUM_CODEC(ItemType)
EK_ENUM_CODEC(ItemId)
EK_ENUM_CODEC(CharacterId)
#undef EK_ENUM_CODEC

#define EK_VECTOR_CODEC(Type)                                                      \
  Node RecordCodec<Type>::encode(const Type& value) { return encodeVector(value); } \
  Type RecordCodec<Type>::decode(const Instance& object) { return decodeVector<Type>(object); }
EK_VECTOR_CODEC(Vector3Serializable)
EK_VECTOR_CODEC(SerializableVector3)
EK_VECTOR_CODEC(Persistence::VectorSerializable3)
#undef EK_VECTOR_CODEC

Node RecordCodec<std::int32_t>::encode(const std::int32_t& value) { return boxed(value); }
std::int32_t RecordCodec<std::int32_t>::decode(const Instance& object) { return object.member("m_value").int32(); }
Node RecordCodec<float>::encode(const float& value) { return boxed(value); }
float RecordCodec<float>::decode(const Instance& object) { return object.member("m_value").single(); }

Node RecordCodec<ItemData>::encode(const ItemData& v) {
  return Instance{"ItemData", {}}
      .with("acquired", v.acquired)
      .with("itemNumberAcquired", v.itemNumberAcquired)
      .with("itemLevel", v.itemLevel)
      .with("isEquiped", v.isEquiped);
}
ItemData RecordCodec<ItemData>::decode(const Instance& o) {
  // Members are found by name, but the braces fill ItemData by position, so these must stay in the
  // struct's declaration order. Swapping the two int32 reads would still compile.
  return ItemData{o.member("acquired").boolean(), o.member("itemNumberAcquired").int32(), o.member("itemLevel").int32(),
                  o.member("isEquiped").boolean()};
}

// Has no members, yet the class name alone lets decodeRecord() tell it from other records.
Node RecordCodec<SceneData>::encode(const SceneData&) { return Instance{"SceneData", {}}; }
SceneData RecordCodec<SceneData>::decode(const Instance&) { return {}; }

Node RecordCodec<GameData>::encode(const GameData& v) {
  return Instance{"GameData", {}}
      .with("timePlaying", v.timePlaying)
      .with("score", v.score)
      .with("deathsNumber", v.deathsNumber)
      .with("currentSceneId", encodeRecord(v.currentSceneId))
      .with("playerPosition", encodeRecord(v.playerPosition));
}
GameData RecordCodec<GameData>::decode(const Instance& o) {
  return GameData{o.member("timePlaying").single(), o.member("score").int32(), o.member("deathsNumber").int32(),
                  required<SceneId>(o, "currentSceneId"), required<Vector3Serializable>(o, "playerPosition")};
}

Node RecordCodec<HeroData>::encode(const HeroData& v) {
  return Instance{"HeroData", {}}
      .with("gold", v.gold)
      .with("health", v.health)
      .with("currentPosition", encodeRecord(v.currentPosition));
}
HeroData RecordCodec<HeroData>::decode(const Instance& o) {
  return HeroData{o.member("gold").int32(), o.member("health").int32(), required<SerializableVector3>(o, "currentPosition")};
}

Node RecordCodec<DoorData>::encode(const DoorData& v) { return Instance{"DoorData", {}}.with("isClosed", v.isClosed); }
DoorData RecordCodec<DoorData>::decode(const Instance& o) { return DoorData{o.member("isClosed").boolean()}; }

// ---- inventory ----

Node RecordCodec<SlotData>::encode(const SlotData& v) {
  // An absent log is written as a null node, which keeps it distinct from an empty string.
  return Instance{"InventorySystem.SlotData", {}}
      .with("slotType", encodeRecord(v.slotType))
      .with("itemId", encodeRecord(v.itemId))
      .with("itemsNumber", v.itemsNumber)
      .with("log", v.log ? Node(*v.log) : Node());
}
SlotData RecordCodec<SlotData>::decode(const Instance& o) {
  SlotData slot;
  slot.slotType = required<ItemType>(o, "slotType");
  slot.itemId = required<ItemId>(o, "itemId");
  slot.itemsNumber = o.member("itemsNumber").int32();
  if (const Node& log = o.member("log"); !log.isNull()) slot.log = log.string();
  return slot;
}

// The list of slots is written as the generic list it is in the files: its backing array
// (capacity entries, the ones past the size null), the size and the change counter.
Node RecordCodec<SlotCollectionData>::encode(const SlotCollectionData& v) {
  // The node's length is the capacity, while elements gets just the slots in use: 3 slots in a
  // list of capacity 4 give length 4 and 3 elements, the fourth being an implied null.
  ArrayNode items{"InventorySystem.SlotData", v._slots.capacity(), {}};
  for (const SlotData& slot : v._slots) items.elements.push_back(encodeRecord(slot));
  Node list = Instance{slotListClassName(), {}}
      .with("_items", std::move(items))
      .with("_size", static_cast<std::int32_t>(v._slots.size()))
      .with("_version", v._slots.version());
  return Instance{"InventorySystem.SlotCollectionData", {}}
      .with("slotCollectionType", encodeRecord(v.slotCollectionType))
      .with("maxSlots", v.maxSlots)
      .with("_slots", std::move(list));
}
SlotCollectionData RecordCodec<SlotCollectionData>::decode(const Instance& o) {
  const Instance& list = o.member("_slots").instance(slotListClassName());
  const ArrayNode& items = list.member("_items").array();
  const std::int32_t size = list.member("_size").int32();
  // With length 4, sizes 0 to 4 pass; 5 or -1 is refused before the loop starts.
  if (size < 0 || size > items.length) throw NrbfError("a slot list's size does not fit its array");
  std::vector<SlotData> slots;
  for (std::int32_t i = 0; i < size; ++i) {
    // elements may be shorter than the declared length, since trailing nulls can be left out as
    // encode() does, so the size test above is not enough. With length 4, 3 elements and size 4,
    // the step i = 3 throws here instead of reading past the end.
    if (static_cast<std::size_t>(i) >= items.elements.size() || items.elements[i].isNull())
      throw NrbfError("a slot list holds a null slot");
    std::optional<SlotData> slot = decodeRecord<SlotData>(items.elements[i]);
    if (!slot) throw NrbfError("a slot list holds something other than slots");
    slots.push_back(std::move(*slot));
  }
  // Capacity and version are passed on with the slots because encode() writes both; rebuilding the
  // list from the slots alone would lose the recorded values.
  return SlotCollectionData(required<ItemType>(o, "slotCollectionType"), o.member("maxSlots").int32(),
                            ek::SerialList<SlotData>::restore(std::move(slots), items.length, list.member("_version").int32()));
}

Node RecordCodec<HeroInventoryData>::encode(const HeroInventoryData& v) {
  return Instance{"InventorySystem.HeroInventoryData", {}}
      .with("currentCharacterId", encodeRecord(v.currentCharacterId))
      .with("primaryWeaponSlot", encodeRecord(v.primaryWeaponSlot))
      .with("shieldWeaponSlot", encodeRecord(v.shieldWeaponSlot))
      .with("equipedRigs", encodeRecord(v.equipedRigs))
      .with("equipedPotions", encodeRecord(v.equipedPotions))
      .with("itemsAcquired", encodeRecord(v.itemsAcquired));
}
HeroInventoryData RecordCodec<HeroInventoryData>::decode(const Instance& o) {
  // Fills a default object by member name, so the order of these lines decides only which error is
  // thrown first, unlike in the brace-initialised records above.
  HeroInventoryData data;
  data.currentCharacterId = required<CharacterId>(o, "currentCharacterId");
  data.primaryWeaponSlot = required<SlotData>(o, "primaryWeaponSlot");
  data.shieldWeaponSlot = required<SlotData>(o, "shieldWeaponSlot");
  data.equipedRigs = required<SlotCollectionData>(o, "equipedRigs");
  data.equipedPotions = required<SlotCollectionData>(o, "equipedPotions");
  data.itemsAcquired = required<SlotCollectionData>(o, "itemsAcquired");
  return data;
}

Node RecordCodec<StoreInventoryData>::encode(const StoreInventoryData& v) {
  // The five members ending in Items are always written as null and decode() does not read them,
  // so they carry no data either way; the contents are in the five collections before them.
  return Instance{"InventorySystem.StoreInventoryData", {}}
      .with("potions", encodeRecord(v.potions))
      .with("meleeWeapons", encodeRecord(v.meleeWeapons))
      .with("shields", encodeRecord(v.shields))
      .with("rigs", encodeRecord(v.rigs))
      .with("spells", encodeRecord(v.spells))
      .with("potionItems", Node())
      .with("meleeWeaponItems", Node())
      .with("spellItems", Node())
      .with("shieldItems", Node())
      .with("rigItems", Node());
}
StoreInventoryData RecordCodec<StoreInventoryData>::decode(const Instance& o) {
  StoreInventoryData data;
  data.potions = required<SlotCollectionData>(o, "potions");
  data.meleeWeapons = required<SlotCollectionData>(o, "meleeWeapons");
  data.shields = required<SlotCollectionData>(o, "shields");
  data.rigs = required<SlotCollectionData>(o, "rigs");
  data.spells = required<SlotCollectionData>(o, "spells");
  return data;
}

// ---- final-boss persistence ----

Node RecordCodec<Persistence::GameData>::encode(const Persistence::GameData& v) {
  // The Persistence prefix in the class name separates this record from the global GameData:
  // decodeRecord<GameData>() on this node gives nullopt.
  return Instance{"Persistence.GameData", {}}
      .with("currentScene", v.currentScene)
      .with("playerLastPosition", encodeRecord(v.playerLastPosition))
      .with("timePlaying", v.timePlaying)
      .with("deaths", v.deaths);
}
Persistence::GameData RecordCodec<Persistence::GameData>::decode(const Instance& o) {
  return Persistence::GameData{o.member("currentScene").int32(),
                               required<Persistence::VectorSerializable3>(o, "playerLastPosition"),
                               o.member("timePlaying").single(), o.member("deaths").int32()};
}

Node RecordCodec<Persistence::FinalBossStateData>::encode(const Persistence::FinalBossStateData& v) {
  return Instance{"Persistence.FinalBossStateData", {}}
      .with("finalBossId", encodeRecord(v.finalBossId))
      .with("dead", v.dead);
}
Persistence::FinalBossStateData RecordCodec<Persistence::FinalBossStateData>::decode(const Instance& o) {
  // finalBossId is itself an enum object and not a bare number, hence required(); null or another
  // class there fails the whole record.
  return Persistence::FinalBossStateData{required<FinalBossId>(o, "finalBossId"), o.member("dead").boolean()};
}
