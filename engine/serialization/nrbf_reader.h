#pragma once
/// Reads MS-NRBF bytes into a Document. This is the guard of every save file, so it trusts
/// nothing in the bytes: only the schema's classes (exact member names and types), its one
/// library and the primitive types Boolean, Int32 and Single are accepted; every length,
/// count and reference is checked against the bytes actually present; nothing is allocated
/// from a length the remaining bytes cannot hold; nesting is bounded (kMaxNesting).

#include <cstdint>
#include <span>

#include "engine/serialization/nrbf_document.h"
#include "engine/serialization/nrbf_schema.h"

namespace ek::nrbf {

/// Deepest nesting of records written inside other records that the reader follows.
inline constexpr int kMaxNesting = 32;

/// The document of `bytes`, which must hold exactly one stream (nothing after its message
/// end). Throws NrbfError("offset N: problem") for anything it does not accept. Every
/// document it returns writes back to exactly `bytes` with writeNrbf and the same schema.
Document readNrbf(std::span<const std::uint8_t> bytes, const Schema& schema);

}  // namespace ek::nrbf
