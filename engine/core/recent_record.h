#pragma once
/// A record of recent happenings (sounds played, for the report and tests) that a long game
/// cannot grow without end.

#include <cstddef>
#include <utility>
#include <vector>

namespace ek {

/// How many entries a recent record keeps at least; it never holds more than twice as many.
inline constexpr std::size_t kRecentRecordLength = 512;

/// Appends `entry` to `record`; once it holds twice kRecentRecordLength entries, the oldest
/// half goes (in one step, so appending stays cheap).
template <class T>
void appendRecent(std::vector<T>& record, T entry) {
  if (record.size() >= 2 * kRecentRecordLength)
    record.erase(record.begin(), record.end() - static_cast<std::ptrdiff_t>(kRecentRecordLength));
  record.push_back(std::move(entry));
}

}  // namespace ek
