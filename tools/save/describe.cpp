/*
 * Turns saved object trees into compact JSON for reading, not for loading back. Two functions call
 * each other: describeValue chooses by the kind of node, and describeInstance unwraps the classes
 * it recognises and sends their contents back to describeValue. The ordered JSON type keeps an
 * object's fields in the order in which they were saved.
 */
#include "tools/save/describe.h"

#include <functional>
#include <map>

#include "engine/data/enum_names.h"
#include "game/persistence/record_codec.h"
#include "game/persistence/save_schema.h"

using ek::nrbf::Instance;
using ek::nrbf::Node;
using nlohmann::ordered_json;

namespace {

template <class E>
std::function<std::string(int)> namer() {
  // Hides the enumeration type behind a plain int, so that namers for different enumerations fit
  // in one map.
  return [](int value) { return ek::enumName(static_cast<E>(value)); };
}

/// Enumeration classes of the files and how to name their values.
const std::map<std::string, std::function<std::string(int)>, std::less<>>& enumerations() {
  static const std::map<std::string, std::function<std::string(int)>, std::less<>> names = {
      {"SceneId", namer<SceneId>()},
      {"LevelId", namer<LevelId>()},
      {"FinalBossId", namer<FinalBossId>()},
      {"InventorySystem.ItemType", namer<InventorySystem::ItemType>()},
      {"InventorySystem.ItemId", namer<InventorySystem::ItemId>()},
      {"InventorySystem.CharacterId", namer<InventorySystem::CharacterId>()},
  };
  return names;
}

ordered_json describeInstance(const Instance& object) {
  // The special forms are tested before the general one at the end, which would otherwise print an
  // enumeration as an object with a value__ field.
  if (auto it = enumerations().find(object.className); it != enumerations().end())
    return it->second(object.member("value__").int32());
  if (object.className == "System.Int32" || object.className == "System.Single") return describeValue(object.member("m_value"));
  if (object.className == slotListClassName()) {
    ordered_json slots = ordered_json::array();
    // The array behind a list can have spare room: with 4 elements and _size 3, only the first 3
    // are shown. The second bound in the loop stops a _size larger than the array from reading
    // past it.
    const auto& items = object.member("_items").array().elements;
    std::int32_t size = object.member("_size").int32();
    for (std::int32_t i = 0; i < size && static_cast<std::size_t>(i) < items.size(); ++i) slots.push_back(describeValue(items[i]));
    return slots;
  }
  // Positions are recognised by shape, not class name: exactly three members, x, y and z, in that
  // order.
  if (object.members.size() == 3 && object.members[0].first == "x" && object.members[1].first == "y" &&
      object.members[2].first == "z")
    return ordered_json::array({describeValue(object.members[0].second), describeValue(object.members[1].second),
                                describeValue(object.members[2].second)});
  ordered_json out = ordered_json::object();
  for (const auto& [name, value] : object.members) out[name] = describeValue(value);
  return out;
}

}  // namespace

ordered_json describeValue(const Node& node) {
  return std::visit(
      [](const auto& v) -> ordered_json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, ek::nrbf::Null>) return nullptr;
        else if constexpr (std::is_same_v<T, Instance>) return describeInstance(v);
        else if constexpr (std::is_same_v<T, ek::nrbf::ArrayNode>) {
          ordered_json list = ordered_json::array();
          for (const Node& e : v.elements) list.push_back(describeValue(e));
          return list;
        } else return v;
      },
      node.data);
}

std::string describeLine(const Node& node) { return describeValue(node).dump(); }
