#pragma once
/// An MS-NRBF stream as records: exactly what the bytes say, ids, shared class records,
/// library positions and null runs included, so writing a document read from a file gives
/// that file back byte for byte. nrbf_graph.h builds documents from plain object trees and
/// walks them by member name.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace ek::nrbf {

struct Value;

/// A library record, written just before the record that carries it.
struct Library {
  std::int32_t id = 0;
  std::string name;
  bool operator==(const Library&) const = default;
};

/// The single ObjectNull record (a null member, or one null array entry).
struct Null {
  bool operator==(const Null&) const = default;
};

/// Consecutive null array entries in one record: ObjectNullMultiple256 (count 1–255) or,
/// when `wide`, ObjectNullMultiple (any positive count).
struct NullRun {
  std::int32_t count = 1;
  bool wide = false;
  bool operator==(const NullRun&) const = default;
};

/// A BinaryObjectString record.
struct StringRecord {
  std::int32_t id = 0;
  std::string text;  ///< UTF-8
  bool operator==(const StringRecord&) const = default;
};

/// A MemberReference to the record with this id (written anywhere in the stream).
struct Reference {
  std::int32_t id = 0;
  bool operator==(const Reference&) const = default;
};

/// A class record. Its member types come from the schema by `className`; a game class
/// names the stream's one library record, so the library id is not repeated here.
struct ClassRecord {
  std::int32_t id = 0;
  std::string className;
  /// Set when the record reuses the layout of an earlier record (ClassWithId): that
  /// record's object id.
  std::optional<std::int32_t> metadataId;
  /// A library record written just before this one.
  std::optional<Library> library;
  /// One value per member, in layout order.
  std::vector<Value> members;
  bool operator==(const ClassRecord&) const;
};

/// A one-dimensional BinaryArray of a game class.
struct ArrayRecord {
  std::int32_t id = 0;
  std::string elementClass;
  std::int32_t length = 0;
  std::optional<Library> library;
  /// Entries as written: values, Null and NullRun records; their counts add up to `length`.
  std::vector<Value> elements;
  bool operator==(const ArrayRecord&) const;
};

/// A member value or an array entry. Primitive members hold bool, int32 or float; string
/// members a StringRecord, Reference or Null; class members an inline ClassRecord (value
/// types), a Reference or Null.
struct Value {
  std::variant<Null, bool, std::int32_t, float, StringRecord, Reference, NullRun, ClassRecord, ArrayRecord> data;

  /// A null value.
  Value() = default;
  /// Any of the alternatives above.
  template <class T>
    requires(!std::is_same_v<std::decay_t<T>, Value>)
  Value(T v) : data(std::move(v)) {}

  /// True when the value holds a T.
  template <class T> bool is() const { return std::holds_alternative<T>(data); }
  /// The T it holds; throws std::bad_variant_access otherwise.
  template <class T> const T& as() const { return std::get<T>(data); }
  template <class T> T& as() { return std::get<T>(data); }
  /// The T it holds, or null.
  template <class T> const T* get() const { return std::get_if<T>(&data); }
  /// Exact comparison (a NaN float never compares equal).
  bool operator==(const Value& other) const;
};

inline bool ClassRecord::operator==(const ClassRecord& o) const {
  return id == o.id && className == o.className && metadataId == o.metadataId &&
         library == o.library && members == o.members;
}
inline bool ArrayRecord::operator==(const ArrayRecord& o) const {
  return id == o.id && elementClass == o.elementClass &&
         length == o.length && library == o.library && elements == o.elements;
}
inline bool Value::operator==(const Value& other) const { return data == other.data; }

/// One serialisation stream: the header, then the top-level records (ClassRecord or
/// ArrayRecord values) in stream order, then the message end.
struct Document {
  std::int32_t rootId = 1;
  std::int32_t headerId = -1;
  std::vector<Value> records;
  bool operator==(const Document&) const = default;
};

}  // namespace ek::nrbf
