#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace pallidora {

// Something the game ships with (a table, a template, a drawing) is missing or malformed. The message says where.
class DataError : public std::runtime_error {
 public:
  template <typename... Args>
  explicit DataError(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace pallidora
