#pragma once
// One object as the save files hold it: a boxed number, an enumeration value or a record,
// as its object tree. The save operations take and give these; typed code converts with
// SavedObject::of(value) and as<T>().

#include <optional>
#include <string_view>
#include <utility>

#include "engine/serialization/nrbf_tree.h"
#include "game/persistence/record_codec.h"

class SavedObject {
 public:
  explicit SavedObject(ek::nrbf::Node tree) : tree_(std::move(tree)) {}

  template <class T>
  static SavedObject of(const T& value) {
    return SavedObject(encodeRecord(value));
  }

  /// The full class name of the object ("System.Int32", "InventorySystem.SlotData" …).
  std::string_view className() const {
    const auto* object = std::get_if<ek::nrbf::Instance>(&tree_.data);
    return object ? std::string_view(object->className) : std::string_view();
  }
  /// The value when the object is of T's class, else nullopt. Throws ek::nrbf::NrbfError
  /// when it is of T's class but malformed.
  template <class T>
  std::optional<T> as() const {
    return decodeRecord<T>(tree_);
  }
  template <class T>
  bool is() const {
    return className() == RecordCodec<T>::kClassName;
  }

  const ek::nrbf::Node& tree() const { return tree_; }

 private:
  ek::nrbf::Node tree_;
};
