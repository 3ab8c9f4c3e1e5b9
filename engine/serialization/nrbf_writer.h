#pragma once
/// Writes a Document as MS-NRBF bytes, exactly as its records say.

#include <cstdint>
#include <vector>

#include "engine/serialization/nrbf_document.h"
#include "engine/serialization/nrbf_schema.h"

namespace ek::nrbf {

/// The bytes of `document`. Member types come from `schema`. Throws NrbfError (nothing is
/// returned) when the document does not fit the schema or is inconsistent: an unlisted
/// class, a value of the wrong kind, a layout reused before it was written, an unknown or
/// foreign library, a repeated object id, null runs that do not add up to an array's length.
std::vector<std::uint8_t> writeNrbf(const Document& document, const Schema& schema);

}  // namespace ek::nrbf
