#pragma once
/// A set of the 32 layers, one bit per layer.

#include <cstdint>

namespace ek {

struct LayerMask {
  std::uint32_t bits = 0;
  constexpr bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
  static constexpr LayerMask of(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0u}; }
  static constexpr LayerMask all() { return {0xFFFFFFFFu}; }
  constexpr LayerMask operator|(LayerMask o) const { return {bits | o.bits}; }
  constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace ek
