/*
 * Converts between in-memory object trees and Documents. Layouter walks a tree breadth first:
 * converting one object queues the objects it refers to, and the queue is drained until nothing is
 * left. Expander goes the other way: it first indexes the records by id, then recursively expands
 * the root, replacing references with the content they point to. Both hold pointers into their
 * input and gather state while they run, so layOut and toTree build a fresh one per call, and the
 * input must stay unchanged until the call returns.
 */
#include "engine/serialization/nrbf_tree.h"

#include <deque>
#include <map>
#include <set>

#include "engine/serialization/nrbf_error.h"
#include "engine/serialization/nrbf_reader.h"

namespace ek::nrbf {

// ---- typed access ----

const Node& Instance::member(std::string_view name) const {
  for (const auto& [memberName, value] : members)
    if (memberName == name) return value;
  throw NrbfError(className + " has no member " + std::string(name));
}

// Works on a temporary or moved instance and hands the same object on, so calls chain without
// copying it. Call order becomes member order, which layOut compares with the schema's order.
Instance&& Instance::with(std::string name, Node value) && {
  members.emplace_back(std::move(name), std::move(value));
  return std::move(*this);
}

namespace {
template <class T>
const T& expect(const Node& node, const char* what) {
  // A null node holds a different alternative, so it throws here like any other mismatch.
  if (const T* v = std::get_if<T>(&node.data)) return *v;
  throw NrbfError(std::string("expected ") + what);
}
}  // namespace

bool Node::boolean() const { return expect<bool>(*this, "a boolean"); }
std::int32_t Node::int32() const { return expect<std::int32_t>(*this, "a 32-bit integer"); }
float Node::single() const { return expect<float>(*this, "a 32-bit float"); }
const std::string& Node::string() const { return expect<std::string>(*this, "a string"); }
const ArrayNode& Node::array() const { return expect<ArrayNode>(*this, "an array"); }
const Instance& Node::instance(std::string_view className) const {
  const Instance& object = expect<Instance>(*this, "an object");
  if (object.className != className)
    throw NrbfError("expected " + std::string(className) + ", found " + object.className);
  return object;
}

Node enumNode(std::string className, std::int32_t value) { return Instance{std::move(className), {}}.with("value__", value); }

std::int32_t enumValue(const Node& node, std::string_view className) {
  return node.instance(className).member("value__").int32();
}

// ---- tree → document ----

namespace {

// Turns one tree into one Document; the counter, the library flag and the queue are never reset,
// so an instance serves a single run.
class Layouter {
 public:
  explicit Layouter(const Schema& schema) : schema_(schema) {}

  Document run(const Node& root) {
    Document doc;
    doc.rootId = nextId();
    if (!std::holds_alternative<Instance>(root.data) && !std::holds_alternative<ArrayNode>(root.data))
      throw NrbfError("the root must be an object or an array");
    // The queue stores pointers to nodes, not copies, so the tree must outlive the run.
    queue_.push_back({doc.rootId, &root});
    while (!queue_.empty()) {
      // Copies the entry before popping it, because converting the node may push more entries.
      auto [id, node] = queue_.front();
      queue_.pop_front();
      if (const auto* object = std::get_if<Instance>(&node->data)) doc.records.push_back(instance(*object, id));
      else doc.records.push_back(array(std::get<ArrayNode>(node->data), id));
    }
    return doc;
  }

 private:
  // Steps first, so ids start at 1 and 0 is never given out. For a game class root with a string,
  // an enumeration and an object member, the ids are root 1, library 2, string 3, enumeration -4,
  // object 5.
  std::int32_t nextId() { return ++counter_; }

  /// The library goes just before the first record that names a game class.
  void libraryFor(std::optional<Library>& slot) {
    if (libraryWritten_) return;
    libraryWritten_ = true;
    slot = Library{nextId(), schema_.libraryName};
  }

  // A system class counts too when a member is of kind Class, because the writer then puts the
  // library's id into that member's type information.
  static bool namesGameClass(const ClassLayout& layout) {
    if (!layout.system) return true;
    for (const Member& m : layout.members)
      if (m.type.kind == BinaryType::Class) return true;
    return false;
  }

  ClassRecord instance(const Instance& object, std::int32_t id) {
    const ClassLayout& layout = schema_.require(object.className);
    ClassRecord record;
    record.id = id;
    record.className = layout.name;
    // Later instances of a class point at the id of its first record, which is negative when that
    // first one was inline.
    auto first = firstRecord_.find(layout.name);
    if (first != firstRecord_.end()) {
      record.metadataId = first->second;
    } else {
      // Registered before the members are converted, so an inline value of the same class further
      // down already reuses this layout.
      firstRecord_[layout.name] = id;
      if (namesGameClass(layout)) libraryFor(record.library);
    }
    if (object.members.size() != layout.members.size())
      throw NrbfError(layout.name + " needs " + std::to_string(layout.members.size()) + " members");
    // Members are matched by position as well as name: the right names in another order are
    // refused.
    for (std::size_t i = 0; i < layout.members.size(); ++i) {
      const Member& m = layout.members[i];
      if (object.members[i].first != m.name)
        throw NrbfError(layout.name + " member " + std::to_string(i) + " must be " + m.name);
      record.members.push_back(value(object.members[i].second, m.type, layout.name, m.name));
    }
    return record;
  }

  /// `owner` and `member` name the place for the error message only.
  Value value(const Node& node, const MemberType& type, std::string_view owner, std::string_view member) {
    auto wrong = [&] {
      return NrbfError(std::string(owner) + (member.empty() ? "" : ".") + std::string(member) + " holds a value of the wrong kind");
    };
    // A primitive is written as bare bytes with no record around it, so it has no way to be null.
    if (node.isNull()) {
      if (type.kind == BinaryType::Primitive) throw wrong();
      return Null{};
    }
    switch (type.kind) {
      case BinaryType::Primitive:
        if (type.primitive == PrimitiveType::Boolean && std::holds_alternative<bool>(node.data)) return node.boolean();
        if (type.primitive == PrimitiveType::Int32 && std::holds_alternative<std::int32_t>(node.data)) return node.int32();
        if (type.primitive == PrimitiveType::Single && std::holds_alternative<float>(node.data)) return node.single();
        throw wrong();
      case BinaryType::String:
        if (!std::holds_alternative<std::string>(node.data)) throw wrong();
        return StringRecord{nextId(), node.string()};
      case BinaryType::SystemClass:
      case BinaryType::Class: break;
    }
    // Arrays are never placed inline: the parent gets a reference, and the array becomes a
    // top-level record of its own.
    if (auto element = arrayElementClass(type.className)) {
      const auto* a = std::get_if<ArrayNode>(&node.data);
      if (!a || a->elementClass != *element) throw wrong();
      return later(node);
    }
    const auto* object = std::get_if<Instance>(&node.data);
    if (!object || object->className != type.className) throw wrong();
    // Value types draw from the same counter and only flip the sign, so the absolute value is
    // still unique in the document.
    if (schema_.require(object->className).valueType) return instance(*object, -nextId());
    return later(node);
  }

  // Fixes the id now and leaves the record for later. As the queue is first in, first out, records
  // come out in the order of their references.
  Reference later(const Node& node) {
    Reference ref{nextId()};
    queue_.push_back({ref.id, &node});
    return ref;
  }

  ArrayRecord array(const ArrayNode& node, std::int32_t id) {
    const ClassLayout& element = schema_.require(node.elementClass);
    if (element.system || node.length < 0 || node.elements.size() > static_cast<std::size_t>(node.length))
      throw NrbfError("a bad array of " + node.elementClass);
    ArrayRecord record;
    record.id = id;
    record.elementClass = node.elementClass;
    record.length = node.length;
    // The array record names its element class together with the library's id, so the library has
    // to be in place even for an array of nulls.
    libraryFor(record.library);
    const MemberType type = MemberType::gameClass(node.elementClass);
    std::int32_t nulls = 0;
    // Closes the pending run of nulls: one becomes a Null, 2 to 255 a narrow run, 256 or more a
    // wide one. It must run before a value is added, or the nulls would land after it.
    auto flushNulls = [&] {
      if (nulls == 1) record.elements.push_back(Null{});
      else if (nulls > 1) record.elements.push_back(NullRun{nulls, nulls > 255});
      nulls = 0;
    };
    for (const Node& entry : node.elements) {
      if (entry.isNull()) {
        ++nulls;
        continue;
      }
      flushNulls();
      record.elements.push_back(value(entry, type, node.elementClass, "[]"));
    }
    // Implied trailing nulls join any explicit ones just counted, giving one run. With length 300
    // and the entries a, null, b, the record holds a, Null, b and a wide run of 297.
    nulls += node.length - static_cast<std::int32_t>(node.elements.size());
    flushNulls();
    return record;
  }

  const Schema& schema_;
  std::int32_t counter_ = 0;
  bool libraryWritten_ = false;
  std::map<std::string, std::int32_t, std::less<>> firstRecord_;
  std::deque<std::pair<std::int32_t, const Node*>> queue_;
};

// ---- document → tree ----

class Expander {
 public:
  // Indexes everything up front, because a reference may point to a record that comes later in the
  // document.
  Expander(const Document& document, const Schema& schema) : schema_(schema) {
    for (const Value& record : document.records) index(record);
  }

  Node root(std::int32_t rootId) { return follow(rootId); }

 private:
  // Descends into inline members and array entries, so strings and value types nested in other
  // records can also be reference targets.
  void index(const Value& value) {
    if (const auto* s = value.get<StringRecord>()) {
      byId_[s->id] = &value;
    } else if (const auto* c = value.get<ClassRecord>()) {
      byId_[c->id] = &value;
      for (const Value& m : c->members) index(m);
    } else if (const auto* a = value.get<ArrayRecord>()) {
      byId_[a->id] = &value;
      for (const Value& e : a->elements) index(e);
    }
  }

  // Charges nodes to a total for the whole expansion. A record reached by several references is
  // charged again each time, which bounds the growth that sharing can cause.
  void count(std::size_t n) {
    nodes_ += n;
    if (nodes_ > kMaxTreeNodes) throw NrbfError("the object graph is too large");
  }

  Node follow(std::int32_t id) {
    auto it = byId_.find(id);
    if (it == byId_.end()) throw NrbfError("a reference points to object " + std::to_string(id) + ", which is not in the stream");
    // onPath_ holds the ids being expanded right now, not those seen before. Meeting one again
    // means a cycle, while two siblings may refer to the same object because the id is erased once
    // its expansion ends.
    if (!onPath_.insert(id).second) throw NrbfError("object " + std::to_string(id) + " contains itself");
    // The root counts as one level, so a chain of 32 objects passes and the 33rd throws.
    if (onPath_.size() > static_cast<std::size_t>(kMaxNesting)) throw NrbfError("references are nested too deeply");
    Node node = expand(*it->second);
    onPath_.erase(id);
    return node;
  }

  Node expand(const Value& value) {
    // A followed reference costs two nodes, one for the reference and one for its target.
    count(1);
    return std::visit(
        [&](const auto& v) -> Node {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, Null> || std::is_same_v<T, NullRun>) {
            // Array entries handle null runs themselves in the last branch, so a run that arrives
            // here becomes a single null.
            return Null{};
          } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, float>) {
            return v;
          } else if constexpr (std::is_same_v<T, StringRecord>) {
            return v.text;
          } else if constexpr (std::is_same_v<T, Reference>) {
            return follow(v.id);
          } else if constexpr (std::is_same_v<T, ClassRecord>) {
            const ClassLayout& layout = schema_.require(v.className);
            Instance object{v.className, {}};
            for (std::size_t i = 0; i < v.members.size() && i < layout.members.size(); ++i)
              object.members.emplace_back(layout.members[i].name, expand(v.members[i]));
            return object;
          } else {
            ArrayNode array{v.elementClass, v.length, {}};
            std::size_t pendingNulls = 0;
            for (const Value& entry : v.elements) {
              if (const auto* run = entry.get<NullRun>()) {
                pendingNulls += static_cast<std::size_t>(run->count);
              } else if (entry.is<Null>()) {
                ++pendingNulls;
              } else {
                // Nulls before a value are spelled out; trailing ones stay implied by length.
                count(pendingNulls);
                // New nodes are null by default. The charge comes before this resize, so a huge
                // run throws before memory is taken for it. For a Null, a run of 3 and one value
                // in an array of length 10, four nulls and the value are stored and five stay
                // implied.
                array.elements.resize(array.elements.size() + pendingNulls);
                pendingNulls = 0;
                array.elements.push_back(expand(entry));
              }
            }
            return array;
          }
        },
        value.data);
  }

  const Schema& schema_;
  std::map<std::int32_t, const Value*> byId_;
  std::set<std::int32_t> onPath_;
  std::size_t nodes_ = 0;
};

}  // namespace

Document layOut(const Node& root, const Schema& schema) { return Layouter(schema).run(root); }

Node toTree(const Document& document, const Schema& schema) { return Expander(document, schema).root(document.rootId); }

}  // namespace ek::nrbf
