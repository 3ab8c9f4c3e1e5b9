#pragma once
/// The shapes of the classes an MS-NRBF stream may carry. The reader accepts only classes
/// listed in a Schema (exact member names and types), the writer takes member types from
/// it, so one list per file kind is both the whitelist and the layout the files are written
/// with.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ek::nrbf {

/// The record kinds of the format that this implementation reads and writes.
enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0x00,
  ClassWithId = 0x01,
  SystemClassWithMembersAndTypes = 0x04,
  ClassWithMembersAndTypes = 0x05,
  BinaryObjectString = 0x06,
  BinaryArray = 0x07,
  MemberReference = 0x09,
  ObjectNull = 0x0A,
  MessageEnd = 0x0B,
  BinaryLibrary = 0x0C,
  ObjectNullMultiple256 = 0x0D,
  ObjectNullMultiple = 0x0E,
};

/// How a member's type is told in a class record.
enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  SystemClass = 3,
  Class = 4,
};

/// The primitive types a save file may hold.
enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Int32 = 8,
  Single = 11,
};

/// A member's declared type. `className` names the class for SystemClass and Class members;
/// a Class member whose name ends in "[]" is a one-dimensional array of that class.
struct MemberType {
  BinaryType kind = BinaryType::Primitive;
  PrimitiveType primitive = PrimitiveType::Int32;
  std::string className;

  // The member types the save files use.
  static MemberType boolean() { return {BinaryType::Primitive, PrimitiveType::Boolean, {}}; }
  static MemberType int32() { return {BinaryType::Primitive, PrimitiveType::Int32, {}}; }
  static MemberType single() { return {BinaryType::Primitive, PrimitiveType::Single, {}}; }
  static MemberType string() { return {BinaryType::String, PrimitiveType::Int32, {}}; }
  static MemberType gameClass(std::string name) { return {BinaryType::Class, PrimitiveType::Int32, std::move(name)}; }
  static MemberType systemClass(std::string name) { return {BinaryType::SystemClass, PrimitiveType::Int32, std::move(name)}; }

  bool operator==(const MemberType&) const = default;
};

/// One member of a class: its name in the file and its declared type.
struct Member {
  std::string name;
  MemberType type;
  bool operator==(const Member&) const = default;
};

/// One class as it appears in the files.
struct ClassLayout {
  /// Full type name, e.g. "InventorySystem.SlotData" or "System.Int32".
  std::string name;
  /// A system class (no library record); otherwise a class of the schema's library.
  bool system = false;
  /// Value types (enumerations, structures) are written inline where they are used;
  /// everything else is written once, by reference, after the record that refers to it.
  bool valueType = false;
  std::vector<Member> members;
};

/// The whitelist of one kind of file: the library the game's classes live in and every
/// class a file may name.
struct Schema {
  std::string libraryName;
  std::vector<ClassLayout> classes;

  /// The layout named `name`, or null.
  const ClassLayout* find(std::string_view name) const;
  /// Like find, but throws NrbfError naming the class when it is not listed.
  const ClassLayout& require(std::string_view name) const;
};

/// "X[]" → "X"; nullopt when `className` is not an array type name.
std::optional<std::string_view> arrayElementClass(std::string_view className);

}  // namespace ek::nrbf
