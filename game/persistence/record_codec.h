#pragma once
// How each saved type maps to the object tree the files hold: RecordCodec<T> names the
// class and encodes / decodes one value. encodeRecord and decodeRecord are the entry points.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/serialization/nrbf_tree.h"
#include "game/ai/final_boss_id.h"
#include "game/flow/level_id.h"
#include "game/flow/scene_id.h"
#include "game/inventory/hero_inventory_data.h"
#include "game/inventory/item_data.h"
#include "game/inventory/store_inventory_data.h"
#include "game/persistence/persistence_records.h"
#include "game/persistence/save_records.h"

template <class T>
struct RecordCodec;

/// The tree of `value` (its class must be one the schema of its file lists).
template <class T>
ek::nrbf::Node encodeRecord(const T& value) {
  return RecordCodec<T>::encode(value);
}

/// The value `node` holds when it is an object of T's class; nullopt when it is anything
/// else. Throws ek::nrbf::NrbfError when it is of T's class but malformed (a required record
/// missing, an inconsistent list).
template <class T>
std::optional<T> decodeRecord(const ek::nrbf::Node& node) {
  const auto* object = std::get_if<ek::nrbf::Instance>(&node.data);
  if (!object || object->className != RecordCodec<T>::kClassName) return std::nullopt;
  return RecordCodec<T>::decode(*object);
}

#define EK_RECORD_CODEC(Type, ClassName)                       \
  template <>                                                  \
  struct RecordCodec<Type> {                                   \
    static constexpr std::string_view kClassName = ClassName;  \
    static ek::nrbf::Node encode(const Type& value);           \
    static Type decode(const ek::nrbf::Instance& object);      \
  };

EK_RECORD_CODEC(std::int32_t, "System.Int32")
EK_RECORD_CODEC(float, "System.Single")
EK_RECORD_CODEC(SceneId, "SceneId")
EK_RECORD_CODEC(LevelId, "LevelId")
EK_RECORD_CODEC(FinalBossId, "FinalBossId")
EK_RECORD_CODEC(InventorySystem::ItemType, "InventorySystem.ItemType")
EK_RECORD_CODEC(InventorySystem::ItemId, "InventorySystem.ItemId")
EK_RECORD_CODEC(InventorySystem::CharacterId, "InventorySystem.CharacterId")
EK_RECORD_CODEC(Vector3Serializable, "Vector3Serializable")
EK_RECORD_CODEC(ItemData, "ItemData")
EK_RECORD_CODEC(SceneData, "SceneData")
EK_RECORD_CODEC(GameData, "GameData")
EK_RECORD_CODEC(SerializableVector3, "SerializableVector3")
EK_RECORD_CODEC(HeroData, "HeroData")
EK_RECORD_CODEC(DoorData, "DoorData")
EK_RECORD_CODEC(InventorySystem::SlotData, "InventorySystem.SlotData")
EK_RECORD_CODEC(InventorySystem::SlotCollectionData, "InventorySystem.SlotCollectionData")
EK_RECORD_CODEC(InventorySystem::HeroInventoryData, "InventorySystem.HeroInventoryData")
EK_RECORD_CODEC(InventorySystem::StoreInventoryData, "InventorySystem.StoreInventoryData")
EK_RECORD_CODEC(Persistence::VectorSerializable3, "Persistence.VectorSerializable3")
EK_RECORD_CODEC(Persistence::GameData, "Persistence.GameData")
EK_RECORD_CODEC(Persistence::FinalBossStateData, "Persistence.FinalBossStateData")

#undef EK_RECORD_CODEC
