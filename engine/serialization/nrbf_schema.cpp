/*
 * Resolves class names against a Schema by linear scan, so the first of two layouts with the same
 * name wins.
 */
#include "engine/serialization/nrbf_schema.h"

#include "engine/serialization/nrbf_error.h"

namespace ek::nrbf {

const ClassLayout* Schema::find(std::string_view name) const {
  for (const ClassLayout& layout : classes)
    if (layout.name == name) return &layout;
  return nullptr;
}

const ClassLayout& Schema::require(std::string_view name) const {
  if (const ClassLayout* layout = find(name)) return *layout;
  throw NrbfError("class \"" + std::string(name) + "\" is not one this file may hold");
}

std::optional<std::string_view> arrayElementClass(std::string_view className) {
  // The size test keeps a bare "[]" from passing as an array with an empty element name.
  if (className.size() > 2 && className.ends_with("[]")) return className.substr(0, className.size() - 2);
  return std::nullopt;
}

}  // namespace ek::nrbf
