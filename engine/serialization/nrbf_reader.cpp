/*
 * Decodes a byte span into a Document in one forward pass, checking each record against the schema
 * as it is read. The Decoder keeps a read position, the ids claimed so far, the layouts that later
 * records may reuse, and the library record waiting for its carrier. References may point forward,
 * so they are collected with their offsets and checked once the message end has been read. A
 * failure throws NrbfError with a byte offset, so the caller gets either a fully checked document
 * or none.
 */
#include "engine/serialization/nrbf_reader.h"

#include <bit>
#include <map>
#include <sstream>
#include <utility>

#include "engine/serialization/nrbf_error.h"

namespace ek::nrbf {
namespace {

/// What a reference must point to: a string, a record of one class, or an array of one class.
struct Expected {
  enum Kind { String, Class, Array } kind;
  // Empty for a string; for an array it is the class of the elements, not an array type name.
  std::string className;
};

// Decodes each code point in full, so that overlong forms, surrogates and values above 0x10FFFF
// are refused as well as broken sequences. For example E2 82 AC gives 0x20AC, which passes, while
// C0 80 gives 0, below the two-byte minimum of 0x80.
bool validUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // The lead byte and its continuation bytes must all lie within the text, or the loop below
    // would read past its end.
    if (extra < 0 || s.size() - i <= static_cast<std::size_t>(extra)) return false;
    // The mask keeps the payload bits of the lead byte: 0x1F for one continuation byte, 0x0F for
    // two and 0x07 for three.
    std::uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      auto d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

class Decoder {
 public:
  Decoder(std::span<const std::uint8_t> bytes, const Schema& schema) : bytes_(bytes), schema_(schema) {}

  Document read() {
    Document doc;
    if (recordType() != RecordType::SerializedStreamHeader) fail("the stream does not start with a serialisation header");
    doc.rootId = int32();
    doc.headerId = int32();
    std::int32_t major = int32(), minor = int32();
    if (major != 1 || minor != 0) fail("format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");
    for (;;) {
      std::size_t at = pos_;
      RecordType type = recordType();
      if (type == RecordType::MessageEnd) {
        // A library record belongs to the record after it, so one still waiting here has no
        // carrier and would be lost from the document.
        if (pendingLibrary_) fail("a library record is followed by nothing");
        break;
      }
      if (type == RecordType::BinaryLibrary) {
        library();
        continue;
      }
      if (type == RecordType::BinaryArray) doc.records.push_back(arrayRecord(0));
      else if (isClassRecord(type)) doc.records.push_back(classRecord(type, 0, nullptr));
      else fail(at, "record type " + std::to_string(static_cast<int>(type)) + " is not accepted at the top level");
    }
    if (pos_ != bytes_.size()) fail("bytes follow the end of the stream");
    // Has to wait until now, because a reference or the root id may name an object that appears
    // later than its first mention.
    checkReferences(doc.rootId);
    return doc;
  }

 private:
  // ---- failing ----
  [[noreturn]] void fail(std::size_t at, const std::string& problem) const {
    std::ostringstream out;
    out << "offset " << at << ": " << problem;
    throw NrbfError(out.str());
  }
  [[noreturn]] void fail(const std::string& problem) const { fail(pos_, problem); }

  // ---- bytes ----
  void need(std::size_t n) const {
    // Written as a subtraction so that a huge n cannot overflow a sum. It relies on the position
    // never passing the end, which holds because each advance follows a check of the bytes it
    // covers.
    if (bytes_.size() - pos_ < n) fail("the stream ends early");
  }
  std::uint8_t byte() {
    need(1);
    return bytes_[pos_++];
  }
  std::int32_t int32() {
    need(4);
    std::uint32_t v = 0;
    // Assembles the value lowest byte first, whatever the machine's byte order: 2C 01 00 00 gives
    // 300.
    for (int i = 0; i < 4; ++i) v |= std::uint32_t{bytes_[pos_ + i]} << (8 * i);
    pos_ += 4;
    return static_cast<std::int32_t>(v);
  }
  RecordType recordType() { return static_cast<RecordType>(byte()); }
  // Reads a length in groups of seven bits, lowest first, then that many bytes of UTF-8. The
  // length bytes AC 02 give 0x2C + (2 << 7) = 300.
  std::string text() {
    std::size_t at = pos_;
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      std::uint8_t group = byte();
      // The fifth group may hold only three bits, which caps the length at 2147483647. The test
      // also refuses a continuation bit there, so the loop ends after five bytes at most.
      if (shift == 28 && group > 0x07) fail(at, "a string length is too large");
      length |= std::uint32_t{group & 0x7Fu} << shift;
      if (!(group & 0x80)) {
        // A writer never ends a length on an empty group: only one way to write each length.
        if (shift > 0 && group == 0) fail(at, "a string length is not written in its shortest form");
        break;
      }
    }
    // Checked before the string is built, so a false length fails here instead of causing a large
    // allocation.
    need(length);
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    if (!validUtf8(s)) fail(at, "a string is not valid UTF-8");
    return s;
  }

  // ---- ids ----
  void claimId(std::int32_t id, std::size_t at, Expected what) {
    if (id == 0) fail(at, "object id 0");
    // Objects and the library share one id space. Id 0 has been refused above, so the fallback 0
    // cannot match while no library has been read.
    if (ids_.count(id) || id == libraryId_.value_or(0)) fail(at, "object id " + std::to_string(id) + " is used twice");
    ids_[id] = std::move(what);
  }

  void library() {
    // The caller has already consumed the type byte, so stepping back one gives the offset where
    // the record starts. The class and array readers do the same.
    std::size_t at = pos_ - 1;
    if (pendingLibrary_ || libraryId_) fail(at, "a second library record");
    Library lib;
    lib.id = int32();
    lib.name = text();
    if (lib.name != schema_.libraryName) fail(at, "library \"" + lib.name + "\" is not the game's library");
    if (lib.id == 0 || ids_.count(lib.id)) fail(at, "library id " + std::to_string(lib.id) + " is 0 or used twice");
    // The id stays for the rest of the stream, to check later mentions of the library, while the
    // pending record is handed to the next class or array record.
    libraryId_ = lib.id;
    pendingLibrary_ = std::move(lib);
  }
  void checkLibrary(std::size_t at) {
    std::int32_t id = int32();
    if (!libraryId_ || id != *libraryId_) fail(at, "library id " + std::to_string(id) + " is not the game's library record");
  }

  static bool isClassRecord(RecordType t) {
    return t == RecordType::ClassWithId || t == RecordType::ClassWithMembersAndTypes ||
           t == RecordType::SystemClassWithMembersAndTypes;
  }

  // ---- records ----
  ClassRecord classRecord(RecordType type, int depth, const std::string* expectedClass) {
    std::size_t at = pos_ - 1;
    if (depth > kMaxNesting) fail(at, "records are nested too deeply");
    ClassRecord record;
    // Taken before any member is read; otherwise a nested record could pick up the library that
    // was written before this one.
    record.library = std::exchange(pendingLibrary_, std::nullopt);
    record.id = int32();
    const ClassLayout* layout = nullptr;
    if (type == RecordType::ClassWithId) {
      record.metadataId = int32();
      // Only records that carried their own layout are in this map, so naming a record that itself
      // reused a layout is refused.
      auto it = layouts_.find(*record.metadataId);
      if (it == layouts_.end()) fail(at, "a record reuses the layout of " + std::to_string(*record.metadataId) + ", which is no earlier class record");
      layout = it->second;
    } else {
      layout = classLayout(type == RecordType::SystemClassWithMembersAndTypes, at);
    }
    record.className = layout->name;
    if (expectedClass && *expectedClass != layout->name) fail(at, layout->name + " stands where " + *expectedClass + " belongs");
    claimId(record.id, at, Expected{Expected::Class, layout->name});
    // Registered before the members are read, so a record nested inside this one can already reuse
    // its layout. The id is claimed early too, which stops a member from taking the same one.
    if (!record.metadataId) layouts_[record.id] = layout;
    record.members.reserve(layout->members.size());
    for (const Member& member : layout->members) record.members.push_back(memberValue(member.type, depth));
    return record;
  }

  /// Reads a layout description and checks it against the schema, member by member.
  const ClassLayout* classLayout(bool system, std::size_t at) {
    std::string name = text();
    const ClassLayout* layout = schema_.find(name);
    if (!layout || layout->system != system) fail(at, "class \"" + name + "\" is not one this file may hold");
    std::int32_t count = int32();
    if (count != static_cast<std::int32_t>(layout->members.size()))
      fail(at, name + " has " + std::to_string(count) + " members, expected " + std::to_string(layout->members.size()));
    // The stream holds all names, then all type kinds, then the extra type details, hence three
    // passes over the same members. Merging them would read bytes in the wrong order.
    for (const Member& m : layout->members)
      if (text() != m.name) fail(at, name + " has members other than " + describe(*layout));
    for (const Member& m : layout->members)
      if (byte() != static_cast<std::uint8_t>(m.type.kind)) fail(at, name + "." + m.name + " has another type");
    for (const Member& m : layout->members) {
      bool same = true;
      switch (m.type.kind) {
        case BinaryType::Primitive: same = byte() == static_cast<std::uint8_t>(m.type.primitive); break;
        // A string type has no extra details in the stream, so nothing may be read for it.
        case BinaryType::String: break;
        case BinaryType::SystemClass: same = text() == m.type.className; break;
        case BinaryType::Class:
          same = text() == m.type.className;
          // A game class type is followed by its library id, which must be read even if the name
          // differs, and which fails when no library record came earlier.
          checkLibrary(at);
          break;
      }
      if (!same) fail(at, name + "." + m.name + " has another type");
    }
    if (!system) checkLibrary(at);
    return layout;
  }

  static std::string describe(const ClassLayout& layout) {
    std::string s;
    for (const Member& m : layout.members) s += (s.empty() ? "" : ", ") + m.name;
    return s.empty() ? "none" : s;
  }

  Value memberValue(const MemberType& type, int depth) {
    switch (type.kind) {
      case BinaryType::Primitive: return primitive(type.primitive);
      case BinaryType::String: {
        std::size_t at = pos_;
        RecordType t = recordType();
        if (t == RecordType::BinaryObjectString) {
          std::int32_t id = int32();
          // Claimed so that later or earlier string members can refer to this text by its id.
          claimId(id, at, Expected{Expected::String, {}});
          return Value(StringRecord{id, text()});
        }
        if (t == RecordType::ObjectNull) return Null{};
        if (t == RecordType::MemberReference) return reference(at, Expected{Expected::String, {}});
        fail(at, "a string member holds another record");
      }
      case BinaryType::SystemClass:
      case BinaryType::Class: return objectValue(type.className, depth);
    }
    fail("a member of an unknown type");
  }

  Value primitive(PrimitiveType type) {
    switch (type) {
      case PrimitiveType::Boolean: {
        std::uint8_t b = byte();
        if (b > 1) fail(pos_ - 1, "a boolean is neither 0 nor 1");
        return b == 1;
      }
      case PrimitiveType::Int32: return int32();
      // Reinterprets the four bytes instead of converting a number, so NaN payloads and negative
      // zero survive unchanged.
      case PrimitiveType::Single: return std::bit_cast<float>(int32());
    }
    fail("an unknown primitive type");
  }

  /// A value where an object of `className` belongs (a member or an array entry).
  Value objectValue(const std::string& className, int depth) {
    std::size_t at = pos_;
    RecordType t = recordType();
    // A library record may stand in front of an inline class record. It must not be followed by a
    // null or a reference, since neither could carry it in the document.
    if (t == RecordType::BinaryLibrary) {
      library();
      at = pos_;
      t = recordType();
      if (!isClassRecord(t)) fail(at, "a library record is not followed by a class record");
    }
    if (t == RecordType::ObjectNull) return Null{};
    // Has a value when the member's type is an array. Such a member accepts only null or a
    // reference, so an array written inline is refused below.
    auto element = arrayElementClass(className);
    if (t == RecordType::MemberReference)
      return element ? reference(at, Expected{Expected::Array, std::string(*element)})
                     : reference(at, Expected{Expected::Class, className});
    if (isClassRecord(t) && !element) return classRecord(t, depth + 1, &className);
    fail(at, "a member of class " + className + " holds another record");
  }

  // Only notes the target and what it must be; checkReferences compares them later. The offset is
  // kept so that a late failure still points at the reference itself.
  Value reference(std::size_t at, Expected expected) {
    Reference r{int32()};
    references_.push_back({r.id, at, std::move(expected)});
    return r;
  }

  ArrayRecord arrayRecord(int depth) {
    std::size_t at = pos_ - 1;
    ArrayRecord array;
    array.library = std::exchange(pendingLibrary_, std::nullopt);
    array.id = int32();
    if (byte() != 0) fail(at, "only single-dimensional arrays are accepted");
    if (int32() != 1) fail(at, "only arrays of rank 1 are accepted");
    array.length = int32();
    if (array.length < 0) fail(at, "an array has a negative length");
    if (byte() != static_cast<std::uint8_t>(BinaryType::Class)) fail(at, "only arrays of game classes are accepted");
    array.elementClass = text();
    const ClassLayout* element = schema_.find(array.elementClass);
    if (!element || element->system) fail(at, "class \"" + array.elementClass + "\" is not one this file may hold");
    checkLibrary(at);
    claimId(array.id, at, Expected{Expected::Array, array.elementClass});
    // Entries are read one record at a time: a length the bytes cannot back is found when
    // they run out, and null runs are kept as runs, never expanded.
    std::int64_t filled = 0;
    while (filled < array.length) {
      std::size_t entryAt = pos_;
      RecordType t = static_cast<RecordType>(bytes_.size() > pos_ ? bytes_[pos_] : 0xFF);
      if (t == RecordType::ObjectNullMultiple256 || t == RecordType::ObjectNullMultiple) {
        ++pos_;
        NullRun run;
        run.wide = t == RecordType::ObjectNullMultiple;
        run.count = run.wide ? int32() : byte();
        // A run of 0 would make no progress and a negative one would move the fill count
        // backwards.
        if (run.count < 1) fail(entryAt, "an empty null run");
        filled += run.count;
        array.elements.push_back(run);
      } else {
        array.elements.push_back(objectValue(array.elementClass, depth));
        ++filled;
      }
      // The loop condition alone would accept an overrun: with length 4 and 3 entries filled, a
      // run of 2 ends the loop at 5.
      if (filled > array.length) fail(entryAt, "null entries run past the end of an array");
    }
    return array;
  }

  void checkReferences(std::int32_t rootId) const {
    auto root = ids_.find(rootId);
    // The root must be a class record or an array; a string id does not qualify. Offset 0 is
    // reported because the root id comes from the header.
    if (root == ids_.end() || root->second.kind == Expected::String) fail(0, "the root object is not in the stream");
    for (const auto& ref : references_) {
      auto it = ids_.find(ref.id);
      if (it == ids_.end()) fail(ref.at, "a reference points to object " + std::to_string(ref.id) + ", which is not in the stream");
      const Expected& found = it->second;
      // Kind and class name must both match exactly. The library's id is not in this map, so a
      // reference to it counts as missing.
      if (found.kind != ref.expected.kind || found.className != ref.expected.className)
        fail(ref.at, "a reference to object " + std::to_string(ref.id) + " points to the wrong kind of object");
    }
  }

  struct PendingReference {
    std::int32_t id;
    std::size_t at;
    Expected expected;
  };

  std::span<const std::uint8_t> bytes_;
  const Schema& schema_;
  std::size_t pos_ = 0;
  std::map<std::int32_t, Expected> ids_;
  // Layouts by the id of the record that described them. The pointers lead into the schema, which
  // must outlive the decoder.
  std::map<std::int32_t, const ClassLayout*> layouts_;
  std::optional<std::int32_t> libraryId_;
  std::optional<Library> pendingLibrary_;
  std::vector<PendingReference> references_;
};

}  // namespace

Document readNrbf(std::span<const std::uint8_t> bytes, const Schema& schema) { return Decoder(bytes, schema).read(); }

}  // namespace ek::nrbf
