#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pallidora {

// Asks memory for every line that the bytes lie on, for a caller that reads them soon but has other work first.
// (A loop of prefetches that also tests for no bytes at all is taken by the compiler for one that does nothing.)
inline void Prefetch(const void* start, std::size_t bytes) {
  constexpr std::uintptr_t kLine = 64;
  const auto address = reinterpret_cast<std::uintptr_t>(start);
  for (std::uintptr_t line = address & ~(kLine - 1); line < address + bytes; line += kLine) {
    __builtin_prefetch(reinterpret_cast<const void*>(line));
  }
}

template <typename T>
void Prefetch(const std::vector<T>& list) {
  Prefetch(list.data(), list.size() * sizeof(T));
}

}  // namespace pallidora
