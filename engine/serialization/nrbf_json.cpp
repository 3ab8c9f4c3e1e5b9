/*
 * Turns a Document into JSON by visiting its values recursively, and parses such JSON back by
 * walking it alongside the schema. Both directions look up each class layout by name: writing
 * takes the member names from it, parsing takes names, order and types. The parser's only changing
 * state is a text naming the place it has reached, which prefixes its error messages. A problem
 * the parser finds is thrown as NrbfError, so the caller gets no half-built document.
 */
#include "engine/serialization/nrbf_json.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/serialization/nrbf_error.h"

namespace ek::nrbf {
namespace {

using ojson = nlohmann::ordered_json;
using json = nlohmann::json;

// ---- document → JSON ----

ojson libraryJson(const Library& lib) { return ojson{{"id", lib.id}, {"name", lib.name}}; }

// Declared ahead because classJson and arrayJson call it for their contents, while it calls them
// for nested records.
ojson valueJson(const Value& value, const Schema& schema);

ojson classJson(const ClassRecord& record, const Schema& schema) {
  ojson out;
  out["id"] = record.id;
  if (record.library) out["library"] = libraryJson(*record.library);
  out["class"] = record.className;
  if (record.metadataId) out["metadata"] = *record.metadataId;
  ojson members = ojson::object();
  const ClassLayout& layout = schema.require(record.className);
  // Pairs values with names by position, because a record stores its members without names. The
  // loop stops at the shorter of the two lists, so a record with too few or too many values cannot
  // index past either end.
  for (std::size_t i = 0; i < layout.members.size() && i < record.members.size(); ++i)
    members[layout.members[i].name] = valueJson(record.members[i], schema);
  out["members"] = std::move(members);
  return out;
}

ojson arrayJson(const ArrayRecord& array, const Schema& schema) {
  ojson out;
  out["id"] = array.id;
  if (array.library) out["library"] = libraryJson(*array.library);
  out["arrayOf"] = array.elementClass;
  out["length"] = array.length;
  ojson entries = ojson::array();
  for (const Value& e : array.elements) entries.push_back(valueJson(e, schema));
  out["entries"] = std::move(entries);
  return out;
}

// Gives the raw IEEE bits in hexadecimal, so a NaN keeps its exact payload: 0x7FC00000 and
// 0x7FC00001 stay different. JSON has no number form for NaN or infinity. The text takes 10
// characters and a terminator, which fits the 16-byte buffer.
std::string bitsText(float f) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", std::bit_cast<std::uint32_t>(f));
  return buf;
}

ojson valueJson(const Value& value, const Schema& schema) {
  return std::visit(
      [&](const auto& v) -> ojson {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, Null>) return nullptr;
        else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t>) return v;
        else if constexpr (std::is_same_v<T, float>) return std::isfinite(v) ? ojson(v) : ojson{{"bits", bitsText(v)}};
        else if constexpr (std::is_same_v<T, StringRecord>) return ojson{{"id", v.id}, {"string", v.text}};
        else if constexpr (std::is_same_v<T, Reference>) return ojson{{"ref", v.id}};
        else if constexpr (std::is_same_v<T, NullRun>) {
          ojson run{{"nulls", v.count}};
          // The wide form is spelled out only where the count does not already imply it. A run of
          // 300 needs no flag, since the parser treats counts above 255 as wide; a wide run of 2
          // would otherwise come back as the one-byte form.
          if (v.wide && v.count <= 255) run["wide"] = true;
          return run;
        } else if constexpr (std::is_same_v<T, ClassRecord>) return classJson(v, schema);
        else return arrayJson(v, schema);
      },
      value.data);
}

// ---- JSON → document ----

class TreeParser {
 public:
  explicit TreeParser(const Schema& schema) : schema_(schema) {}

  Document document(const json& j) {
    where_ = "the document";
    if (!j.is_object()) fail("must be an object");
    Document doc;
    doc.rootId = int32(field(j, "rootId"));
    doc.headerId = j.contains("headerId") ? int32(j["headerId"]) : -1;
    const json& records = field(j, "records");
    if (!records.is_array()) fail("\"records\" must be a list");
    for (std::size_t i = 0; i < records.size(); ++i) {
      where_ = "record " + std::to_string(i);
      const json& r = records[i];
      // The key "arrayOf" alone decides that a record is an array. Anything else goes to
      // classRecord, which reports values that are not records; the null pointer means any class
      // is accepted at this level.
      if (r.is_object() && r.contains("arrayOf")) doc.records.push_back(array(r));
      else doc.records.push_back(classRecord(r, nullptr, 0));
    }
    return doc;
  }

 private:
  [[noreturn]] void fail(const std::string& problem) const { throw NrbfError(where_ + ": " + problem); }

  // Checks for the key before indexing, since operator[] on a const json object must not be given
  // a key that is absent.
  const json& field(const json& j, const char* name) const {
    if (!j.is_object() || !j.contains(name)) fail(std::string("\"") + name + "\" is missing");
    return j[name];
  }
  std::int32_t int32(const json& j) const {
    // A number written as 1.0 is refused too, because the JSON library stores it as a float rather
    // than an integer.
    if (!j.is_number_integer() || j.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
        j.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())
      fail("expected a 32-bit integer, found " + j.dump());
    return static_cast<std::int32_t>(j.get<std::int64_t>());
  }
  std::string text(const json& j) const {
    if (!j.is_string()) fail("expected a string, found " + j.dump());
    return j.get<std::string>();
  }

  std::optional<Library> library(const json& r) const {
    if (!r.contains("library")) return std::nullopt;
    const json& lib = r["library"];
    return Library{int32(field(lib, "id")), text(field(lib, "name"))};
  }

  ClassRecord classRecord(const json& r, const std::string* expectedClass, int depth) {
    // Bounds the recursion between classRecord and value. A top-level class record has depth 0 and
    // each inline record adds one, so depth 64 is the deepest accepted.
    if (depth > 64) fail("records are nested too deeply");
    if (!r.is_object()) fail("expected a record, found " + r.dump());
    ClassRecord record;
    record.id = int32(field(r, "id"));
    record.library = library(r);
    record.className = text(field(r, "class"));
    if (expectedClass && *expectedClass != record.className) fail(record.className + " stands where " + *expectedClass + " belongs");
    if (r.contains("metadata")) record.metadataId = int32(r["metadata"]);
    const ClassLayout& layout = schema_.require(record.className);
    const json& members = field(r, "members");
    // Equal counts here, together with the presence check for each layout member below, leave no
    // room for an unknown member name.
    if (!members.is_object() || members.size() != layout.members.size())
      fail(record.className + " needs the members " + names(layout));
    std::string outer = where_;
    // Follows the layout rather than the JSON, so the values land in stream order however the keys
    // are arranged; a plain nlohmann::json object sorts its keys.
    for (const Member& m : layout.members) {
      where_ = outer + ": " + record.className + "." + m.name;
      if (!members.contains(m.name)) fail("missing");
      record.members.push_back(value(members[m.name], m.type, depth));
    }
    // Nested records extend the place text with their own class and member, so it is put back
    // before the caller goes on to its next member.
    where_ = outer;
    return record;
  }

  static std::string names(const ClassLayout& layout) {
    std::string s;
    for (const Member& m : layout.members) s += (s.empty() ? "" : ", ") + m.name;
    return s.empty() ? "(none)" : s;
  }

  // Chooses the form by the schema type, not by the look of the JSON: the number 1 becomes an
  // int32 in an Int32 member and a float in a Single member. Class types leave the switch and are
  // handled at the end, as a reference or an inline record.
  Value value(const json& j, const MemberType& type, int depth) {
    if (j.is_null()) {
      if (type.kind == BinaryType::Primitive) fail("a primitive member cannot be null");
      return Null{};
    }
    switch (type.kind) {
      case BinaryType::Primitive:
        switch (type.primitive) {
          case PrimitiveType::Boolean:
            if (!j.is_boolean()) fail("expected true or false, found " + j.dump());
            return j.get<bool>();
          case PrimitiveType::Int32: return int32(j);
          case PrimitiveType::Single: return single(j);
        }
        fail("an unknown primitive type");
      case BinaryType::String:
        if (j.is_object() && j.contains("string")) return StringRecord{int32(field(j, "id")), text(j["string"])};
        if (j.is_object() && j.contains("ref")) return Reference{int32(j["ref"])};
        fail("expected {\"id\": N, \"string\": …}, {\"ref\": N} or null, found " + j.dump());
      case BinaryType::SystemClass:
      case BinaryType::Class: break;
    }
    if (j.is_object() && j.contains("ref")) return Reference{int32(j["ref"])};
    // The schema's class is passed as the expected one, so an inline record of another class is
    // refused even if its own members are well formed.
    return classRecord(j, &type.className, depth + 1);
  }

  float single(const json& j) const {
    if (j.is_number()) return j.get<float>();
    if (j.is_object() && j.contains("bits")) {
      std::string bits = text(j["bits"]);
      char* end = nullptr;
      unsigned long long v = std::strtoull(bits.c_str(), &end, 16);
      // The empty check is needed because strtoull would read an empty text as 0 with nothing left
      // over. The end check refuses trailing characters such as in "0x7FC0zz", and the limit
      // refuses values wider than 32 bits.
      if (bits.empty() || *end != '\0' || v > 0xFFFFFFFFull) fail("bad float bits " + bits);
      return std::bit_cast<float>(static_cast<std::uint32_t>(v));
    }
    fail("expected a number, found " + j.dump());
  }

  ArrayRecord array(const json& r) {
    ArrayRecord array;
    array.id = int32(field(r, "id"));
    array.library = library(r);
    array.elementClass = text(field(r, "arrayOf"));
    array.length = int32(field(r, "length"));
    const json& entries = field(r, "entries");
    if (!entries.is_array()) fail("\"entries\" must be a list");
    // Entries are parsed like members of the element class, so null, references and inline records
    // work the same way; only null runs need handling of their own.
    const MemberType type = MemberType::gameClass(array.elementClass);
    for (const json& e : entries) {
      if (e.is_object() && e.contains("nulls")) {
        NullRun run{int32(e["nulls"]), false};
        // Restores the flag that the writing side leaves out: 300 is wide by its size, 2 only when
        // "wide" is true.
        run.wide = run.count > 255 || (e.contains("wide") && e["wide"] == true);
        array.elements.push_back(run);
      } else {
        array.elements.push_back(value(e, type, 0));
      }
    }
    return array;
  }

  const Schema& schema_;
  std::string where_;
};

}  // namespace

ojson toJson(const Document& document, const Schema& schema) {
  ojson out;
  out["rootId"] = document.rootId;
  out["headerId"] = document.headerId;
  ojson records = ojson::array();
  for (const Value& r : document.records) records.push_back(valueJson(r, schema));
  out["records"] = std::move(records);
  return out;
}

Document fromJson(const nlohmann::json& json, const Schema& schema) { return TreeParser(schema).document(json); }

}  // namespace ek::nrbf
