/*
 * Escapes text one byte at a time, so a UTF-8 character of several bytes becomes several escapes.
 */
#include "platform/url_opener.h"

#include <fmt/format.h>

namespace pallidora {

std::string PercentEncode(std::string_view text, std::string_view keep) {
  constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char byte : text) {
    if (kUnreserved.find(byte) != std::string_view::npos || keep.find(byte) != std::string_view::npos) {
      encoded += byte;
    } else {
      // Where char is signed, bytes from 0x80 up would format as negative numbers; the cast makes
      // 0xC3 "%C3".
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return encoded;
}

}  // namespace pallidora
