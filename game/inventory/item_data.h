#pragma once
// The saved state of one item in one save slot (stored per item by the save system).

#include <cstdint>

struct ItemData {
  bool acquired = false;
  std::int32_t itemNumberAcquired = 0;  ///< pieces bought
  std::int32_t itemLevel = 1;           ///< upgrade level
  bool isEquiped = false;

  bool operator==(const ItemData&) const = default;
};
