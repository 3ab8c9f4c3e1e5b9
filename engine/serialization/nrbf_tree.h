#pragma once
/// Plain object trees, the form the game's records map to and from. layOut turns a tree
/// into the Document a standard serialiser writes for it; toTree turns a Document read from
/// a file back into a tree, following references (a record referred to twice appears twice).

#include <cstdint>
#include <string>
#include <type_traits>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/serialization/nrbf_document.h"
#include "engine/serialization/nrbf_schema.h"

namespace ek::nrbf {

struct Node;

/// An object of a listed class: its members by name, in layout order.
struct Instance {
  std::string className;
  std::vector<std::pair<std::string, Node>> members;

  /// The member named `name`; throws NrbfError naming the class when it has none.
  const Node& member(std::string_view name) const;
  /// Appends a member, moving the value in (a braced member list would copy every nested
  /// tree): Instance{"Test.Point"}.with("x", 1).with("label", "one").
  Instance&& with(std::string name, Node value) &&;
};

/// A one-dimensional array of a game class. Entries past `elements` up to `length` are null.
struct ArrayNode {
  std::string elementClass;
  std::int32_t length = 0;
  std::vector<Node> elements;
};

/// A value: null, a primitive, a string, an object or an array.
struct Node {
  std::variant<Null, bool, std::int32_t, float, std::string, Instance, ArrayNode> data;

  /// Null.
  Node() = default;
  /// Any of the alternatives above (a string from text).
  template <class T>
    requires(!std::is_same_v<std::decay_t<T>, Node>)
  Node(T v) : data(std::move(v)) {}
  Node(const char* text) : data(std::string(text)) {}

  /// True for null.
  bool isNull() const { return std::holds_alternative<Null>(data); }
  // Typed access for decoders: each throws NrbfError when the node holds something else.
  bool boolean() const;
  std::int32_t int32() const;
  float single() const;
  const std::string& string() const;
  const Instance& instance(std::string_view className) const;
  const ArrayNode& array() const;
};

/// An instance of an enumeration type (a value type with the one member "value__").
Node enumNode(std::string className, std::int32_t value);
/// The "value__" of an enumeration instance of `className`.
std::int32_t enumValue(const Node& node, std::string_view className);

/// The Document a standard serialiser writes for `root` (an object or array): root id 1,
/// one global id counter in the order things are met (the library record too), value types
/// inline with negative ids, other objects by reference and written after their parent in
/// the order their references were written, a class's layout written once and then reused,
/// every string its own record, null runs as ObjectNull / ObjectNullMultiple256 /
/// ObjectNullMultiple. Throws NrbfError when the tree does not fit the schema.
Document layOut(const Node& root, const Schema& schema);

/// The tree of `document`'s root object. Throws NrbfError on a reference cycle or when
/// shared records would expand past kMaxTreeNodes.
Node toTree(const Document& document, const Schema& schema);

/// Most nodes toTree builds; real save files hold a few hundred.
inline constexpr std::size_t kMaxTreeNodes = 1 << 16;

}  // namespace ek::nrbf
