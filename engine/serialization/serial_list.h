#pragma once
/// A growable list that keeps the two numbers the standard serialiser writes for a generic
/// list besides its items: the capacity of the backing array (0 for a new list, 4 after the
/// first add, then doubling) and a change counter that every add or removal advances.
/// Saved records use it so that their files match those of the serialiser byte for byte.

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ek {

template <class T>
class SerialList {
 public:
  /// A new list: empty, capacity 0, no changes counted.
  SerialList() = default;

  /// A list as read from a file. Throws std::invalid_argument when `capacity` is below the
  /// item count.
  static SerialList restore(std::vector<T> items, std::int32_t capacity, std::int32_t version) {
    if (capacity < static_cast<std::int64_t>(items.size())) throw std::invalid_argument("list capacity below its size");
    SerialList list;
    list.items_ = std::move(items);
    list.capacity_ = capacity;
    list.version_ = version;
    return list;
  }

  /// Appends `item`; a full backing array grows to 4, then doubles.
  void add(T item) {
    if (static_cast<std::int64_t>(items_.size()) == capacity_) capacity_ = capacity_ == 0 ? 4 : capacity_ * 2;
    items_.push_back(std::move(item));
    ++version_;
  }
  /// Removes the item at `index` (< size()).
  void removeAt(std::size_t index) {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    ++version_;
  }

  /// Item count and access.
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  /// Items are held by value but stand for shared records: changing one in place does not
  /// count as a change of the list.
  T& operator[](std::size_t index) { return items_[index]; }
  const T& operator[](std::size_t index) const { return items_[index]; }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const std::vector<T>& items() const { return items_; }

  /// Length of the backing array, and the number of adds and removals so far.
  std::int32_t capacity() const { return capacity_; }
  std::int32_t version() const { return version_; }

  bool operator==(const SerialList&) const = default;

 private:
  std::vector<T> items_;
  std::int32_t capacity_ = 0;
  std::int32_t version_ = 0;
};

}  // namespace ek
