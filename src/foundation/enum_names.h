#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace pallidora {

namespace enum_detail {

inline constexpr int kValueLimit = 112;

// The compiler spells a member as "Type::Name" and any other value as "(Type)7", so no list of names is kept by hand.
template <auto Value>
constexpr std::string_view NameOf() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_prefix(text.find("Value = "));
  text = text.substr(0, text.find_first_of(";]"));
  return text.find(')') == text.npos ? text.substr(text.rfind(':') + 1) : std::string_view();
}

template <class Enum, int... Values>
constexpr auto NamesOf(std::integer_sequence<int, Values...>) {
  return std::array{NameOf<static_cast<Enum>(Values)>()...};
}

template <class Enum>
inline constexpr auto kNames = NamesOf<Enum>(std::make_integer_sequence<int, kValueLimit>());

}  // namespace enum_detail

// The member's name as written in the code, or "" for a value that is no member. Members must lie in 0 to 111.
template <class Enum>
constexpr std::string_view EnumName(Enum member) {
  const int value = static_cast<int>(member);
  return value >= 0 && value < enum_detail::kValueLimit ? enum_detail::kNames<Enum>[value] : std::string_view();
}

template <class Enum>
constexpr bool IsMember(Enum value) {
  return !EnumName(value).empty();
}

template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
  for (int value = 0; !name.empty() && value < enum_detail::kValueLimit; ++value) {
    if (enum_detail::kNames<Enum>[value] == name) return static_cast<Enum>(value);
  }
  return std::nullopt;
}

}  // namespace pallidora
