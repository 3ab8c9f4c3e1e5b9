/*
 * Encodes a Document as a byte stream, checking it against the schema on the way. Encoder writes
 * the header, then each top-level record, recursing into values stored inline, and appends to one
 * buffer throughout. Ids, full class layouts and the library id are remembered as they are
 * written, since later records may refer back to them. A failed check throws and the partial
 * buffer is dropped with the Encoder, so the caller gets a complete stream or none.
 */
#include "engine/serialization/nrbf_writer.h"

#include <bit>
#include <map>
#include <set>

#include "engine/serialization/nrbf_error.h"

namespace ek::nrbf {
namespace {

class Encoder {
 public:
  explicit Encoder(const Schema& schema) : schema_(schema) {}

  // Good for one document: the buffer is moved out at the end, while ids, layouts and the library
  // id stay behind.
  std::vector<std::uint8_t> encode(const Document& document) {
    byte(RecordType::SerializedStreamHeader);
    int32(document.rootId);
    int32(document.headerId);
    int32(1);  // major version
    int32(0);  // minor version
    for (const Value& record : document.records) {
      if (const auto* c = record.get<ClassRecord>()) classRecord(*c);
      else if (const auto* a = record.get<ArrayRecord>()) arrayRecord(*a);
      else throw NrbfError("a top-level record must be a class or an array record");
    }
    // ids_ is complete only after the loop, so this test and the reference test have to follow it.
    if (!ids_.count(document.rootId)) throw NrbfError("the root object " + std::to_string(document.rootId) + " is missing");
    // References may point forward, so they are checked once every record is written.
    for (std::int32_t id : references_)
      if (!ids_.count(id)) throw NrbfError("a reference points to object " + std::to_string(id) + ", which is not in the stream");
    byte(RecordType::MessageEnd);
    return std::move(out_);
  }

 private:
  // ---- bytes ----
  void byte(std::uint8_t b) { out_.push_back(b); }
  void byte(RecordType t) { byte(static_cast<std::uint8_t>(t)); }
  // Writes the lowest byte first whatever the machine's own byte order: 258 becomes 02 01 00 00.
  // Going through unsigned keeps the bit pattern of negative ids.
  void int32(std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) byte(static_cast<std::uint8_t>(u >> (8 * i)));
  }
  void text(const std::string& s) {
    // Length in 7-bit groups, low group first, high bit = more follows.
    auto n = static_cast<std::uint32_t>(s.size());
    if (s.size() > 0x7FFFFFFF) throw NrbfError("a string is too long");
    // The body runs at least once, so an empty string still gets its length byte 0. A length of
    // 300 gives AC 02: the low seven bits are 2C, marked with 80 because 2 remains.
    do {
      std::uint8_t group = n & 0x7F;
      n >>= 7;
      byte(n ? group | 0x80 : group);
    } while (n);
    out_.insert(out_.end(), s.begin(), s.end());
  }

  // ---- records ----
  void claimId(std::int32_t id) {
    // Library, objects and strings share one set of ids. Negative ids, used for inline values, are
    // accepted.
    if (id == 0 || !ids_.insert(id).second) throw NrbfError("object id " + std::to_string(id) + " is used twice or is 0");
  }
  // Called at the start of a class or array record, so the library's bytes come before the record
  // that names its id.
  void library(const std::optional<Library>& lib) {
    if (!lib) return;
    if (lib->name != schema_.libraryName) throw NrbfError("library \"" + lib->name + "\" is not the game's library");
    if (libraryId_) throw NrbfError("the game's library is written twice");
    claimId(lib->id);
    libraryId_ = lib->id;
    byte(RecordType::BinaryLibrary);
    int32(lib->id);
    text(lib->name);
  }
  std::int32_t gameLibrary(const std::string& what) {
    if (!libraryId_) throw NrbfError(what + " needs the game's library, which was not written before it");
    return *libraryId_;
  }

  void classRecord(const ClassRecord& record) {
    library(record.library);
    const ClassLayout& layout = schema_.require(record.className);
    claimId(record.id);
    if (record.metadataId) {
      // layouts_ lists only records written with their full layout. A reused id must therefore
      // name such a record, not one that itself borrowed its layout. Comparing addresses works
      // because require returns the schema's own entry for a class.
      auto it = layouts_.find(*record.metadataId);
      if (it == layouts_.end() || it->second != &layout)
        throw NrbfError("object " + std::to_string(record.id) + " reuses the layout of " + std::to_string(*record.metadataId) +
                        ", which is no earlier " + layout.name + " record");
      byte(RecordType::ClassWithId);
      int32(record.id);
      int32(*record.metadataId);
    } else {
      byte(layout.system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
      int32(record.id);
      text(layout.name);
      int32(static_cast<std::int32_t>(layout.members.size()));
      // Three passes, because the format groups all names, then all type kinds, then the extra
      // type details, instead of keeping each member together.
      for (const Member& m : layout.members) text(m.name);
      for (const Member& m : layout.members) byte(static_cast<std::uint8_t>(m.type.kind));
      for (const Member& m : layout.members) memberTypeInfo(m.type, layout.name);
      if (!layout.system) int32(gameLibrary(layout.name));
      // Stored before the member values are written, so an inline value of the same class inside
      // this record can already reuse the layout.
      layouts_[record.id] = &layout;
    }
    // Checked before the loop below, which indexes the values by the layout's size.
    if (record.members.size() != layout.members.size())
      throw NrbfError(layout.name + " needs " + std::to_string(layout.members.size()) + " member values");
    for (std::size_t i = 0; i < layout.members.size(); ++i)
      memberValue(record.members[i], layout.members[i].type, layout.name, layout.members[i].name);
  }

  // Adds what the kind byte leaves open; a string needs nothing more. The library id is required
  // even when the owner is a system class.
  void memberTypeInfo(const MemberType& type, const std::string& owner) {
    switch (type.kind) {
      case BinaryType::Primitive: byte(static_cast<std::uint8_t>(type.primitive)); break;
      case BinaryType::String: break;
      case BinaryType::SystemClass: text(type.className); break;
      case BinaryType::Class:
        text(type.className);
        int32(gameLibrary(owner));
        break;
    }
  }

  /// `owner` and `member` name the place for the error message only.
  void memberValue(const Value& value, const MemberType& type, std::string_view owner, std::string_view member) {
    auto wrong = [&] {
      return NrbfError(std::string(owner) + (member.empty() ? "" : ".") + std::string(member) + " holds a value of the wrong kind");
    };
    switch (type.kind) {
      case BinaryType::Primitive:
        if (type.primitive == PrimitiveType::Boolean && value.is<bool>()) byte(value.as<bool>() ? 1 : 0);
        else if (type.primitive == PrimitiveType::Int32 && value.is<std::int32_t>()) int32(value.as<std::int32_t>());
        else if (type.primitive == PrimitiveType::Single && value.is<float>()) int32(std::bit_cast<std::int32_t>(value.as<float>()));
        else throw wrong();
        return;
      case BinaryType::String:
        if (const auto* s = value.get<StringRecord>()) {
          claimId(s->id);
          byte(RecordType::BinaryObjectString);
          int32(s->id);
          text(s->text);
        } else if (!nullOrReference(value)) {
          throw wrong();
        }
        return;
      case BinaryType::SystemClass:
      case BinaryType::Class:
        if (const auto* c = value.get<ClassRecord>()) {
          // An inline object must be of exactly the declared class, as the stream has already
          // announced that type.
          if (c->className != type.className) throw wrong();
          classRecord(*c);
        } else if (!nullOrReference(value)) {
          throw wrong();
        }
        return;
    }
  }

  // Handles the two forms that strings and objects have in common. On false nothing has been
  // written, and the caller reports the mismatch.
  bool nullOrReference(const Value& value) {
    if (value.is<Null>()) {
      byte(RecordType::ObjectNull);
    } else if (const auto* r = value.get<Reference>()) {
      byte(RecordType::MemberReference);
      int32(r->id);
      // Only noted here, since the target may be written later; encode checks the list at the end.
      references_.push_back(r->id);
    } else {
      return false;
    }
    return true;
  }

  void arrayRecord(const ArrayRecord& array) {
    library(array.library);
    const ClassLayout& element = schema_.require(array.elementClass);
    if (element.system || array.length < 0) throw NrbfError("array " + std::to_string(array.id) + " is not an array of a game class");
    claimId(array.id);
    byte(RecordType::BinaryArray);
    int32(array.id);
    byte(0);   // single-dimensional, no lower bounds
    int32(1);  // rank
    int32(array.length);
    const std::string where = array.elementClass + "[]";
    byte(static_cast<std::uint8_t>(BinaryType::Class));
    text(array.elementClass);
    int32(gameLibrary(where));
    const MemberType entryType = MemberType::gameClass(array.elementClass);
    // Wider than the 32-bit run counts, so adding several large runs does not overflow before the
    // comparison with the length.
    std::int64_t filled = 0;
    for (const Value& entry : array.elements) {
      if (const auto* run = entry.get<NullRun>()) {
        // The narrow form stores its count in one byte, hence the limit of 255. The wide form
        // takes any positive count, even a small one.
        if (run->count < 1 || (!run->wide && run->count > 255)) throw NrbfError(where + " has a bad null run");
        if (run->wide) {
          byte(RecordType::ObjectNullMultiple);
          int32(run->count);
        } else {
          byte(RecordType::ObjectNullMultiple256);
          byte(static_cast<std::uint8_t>(run->count));
        }
        filled += run->count;
      } else {
        // The empty member name keeps the dot out of the error message, as the place already ends
        // in "[]".
        memberValue(entry, entryType, where, {});
        ++filled;
      }
    }
    // A run counts as many entries as it stands for: one value and a run of 9 fill an array of
    // length 10.
    if (filled != array.length) throw NrbfError(where + " entries do not add up to its length " + std::to_string(array.length));
  }

  const Schema& schema_;
  std::vector<std::uint8_t> out_;
  std::set<std::int32_t> ids_;
  // Points into the schema, which must stay alive and unchanged while encoding.
  std::map<std::int32_t, const ClassLayout*> layouts_;
  // Empty until the library record is written, which is how a class or array that comes too early
  // is noticed.
  std::optional<std::int32_t> libraryId_;
  std::vector<std::int32_t> references_;
};

}  // namespace

std::vector<std::uint8_t> writeNrbf(const Document& document, const Schema& schema) {
  return Encoder(schema).encode(document);
}

}  // namespace ek::nrbf
