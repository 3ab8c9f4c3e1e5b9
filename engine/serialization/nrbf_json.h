#pragma once
/// A Document as JSON and back, for people looking into save files. The JSON keeps every
/// choice the bytes make (object ids, reused layouts, library position, shared strings, null
/// runs), so fromJson(toJson(d)) writes the same bytes as d. Member types come from the
/// schema, so they are not repeated in the JSON.
///
///   {"rootId": 1, "headerId": -1, "records": [record…]}
///   record  {"id": 1, "library": {"id": 2, "name": …}?, "class": "X", "metadata": -9?,
///            "members": {"name": value, …}}
///         | {"id": 19, "library": …?, "arrayOf": "X", "length": 4, "entries": [value…]}
///   value   null | true | false | integer | number (32-bit float members)
///         | {"bits": "0x7FC00000"} (any float, needed for NaN and infinities)
///         | {"id": 11, "string": "text"} | {"ref": 4} | a class record written inline
///         | {"nulls": 2, "wide": true?} (array entries only; "wide" = the 32-bit count
///           form for fewer than 256 nulls)

#include <nlohmann/json_fwd.hpp>

#include "engine/serialization/nrbf_document.h"
#include "engine/serialization/nrbf_schema.h"

namespace ek::nrbf {

/// The JSON form of `document` (member order kept).
nlohmann::ordered_json toJson(const Document& document, const Schema& schema);

/// The document `json` describes. Throws NrbfError naming the place of the first problem;
/// the result may still be inconsistent in ways writeNrbf finds (ids, references).
Document fromJson(const nlohmann::json& json, const Schema& schema);

}  // namespace ek::nrbf
