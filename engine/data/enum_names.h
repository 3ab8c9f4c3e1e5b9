#pragma once
/// Names for enumerations, so data may give enum values by name or number. Declare next to
/// the enum, in its namespace:
///   EK_ENUM_NAMES(GameState, {"Loading", GameState::Loading}, {"InGame", GameState::InGame})

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ek {

template <class E>
struct EnumName {
  std::string_view name;
  E value;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { ekEnumNames(e); };

/// The declared name of `value`, or its number as text when it has none.
template <NamedEnum E>
std::string enumName(E value) {
  for (const auto& entry : ekEnumNames(E{}))
    if (entry.value == value) return std::string(entry.name);
  return std::to_string(static_cast<long long>(value));
}

/// The value declared with `name`, if any.
template <NamedEnum E>
std::optional<E> enumFromName(std::string_view name) {
  for (const auto& entry : ekEnumNames(E{}))
    if (entry.name == name) return entry.value;
  return std::nullopt;
}

/// True when `value` is one of the declared values.
template <NamedEnum E>
bool enumIsDeclared(E value) {
  for (const auto& entry : ekEnumNames(E{}))
    if (entry.value == value) return true;
  return false;
}

}  // namespace ek

#define EK_ENUM_NAMES(Enum, ...)                                            \
  inline std::span<const ::ek::EnumName<Enum>> ekEnumNames(Enum) {         \
    static constexpr ::ek::EnumName<Enum> kNames[] = {__VA_ARGS__};         \
    return kNames;                                                          \
  }
