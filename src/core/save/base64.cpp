/*
 * Converts between bytes and Base64 text. Both directions push their input into a bit buffer and
 * take digits or bytes off its upper end; bitCount says how many of the low bits are still unused.
 */
#include "core/save/base64.h"

#include <array>
#include <cstdint>

namespace pallidora {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kBitsPerByte = 8;
constexpr int kBitsPerDigit = 6;
constexpr std::uint32_t kDigitMask = (1 << kBitsPerDigit) - 1;
constexpr size_t kDigitsPerGroup = 4;
constexpr int kMostPadding = 2;

// -1 for a character that is no digit.
constexpr auto kDigitValues = [] {
  std::array<std::int8_t, 1 << kBitsPerByte> values;
  values.fill(-1);
  for (size_t digit = 0; digit < kAlphabet.size(); ++digit) values[kAlphabet[digit]] = digit;
  return values;
}();

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  constexpr size_t kBytesPerGroup = 3;
  // Room for whole groups, filled with '=' so that the places left over are already padding.
  std::string text((bytes.size() + kBytesPerGroup - 1) / kBytesPerGroup * kDigitsPerGroup, '=');
  char* out = text.data();
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << kBitsPerByte | byte;
    for (bitCount += kBitsPerByte; bitCount >= kBitsPerDigit;) {
      bitCount -= kBitsPerDigit;
      *out++ = kAlphabet[bits >> bitCount & kDigitMask];
    }
  }
  // Zero bits fill up the last digit. "M" is 01001101: 010011 gives T, 01 becomes 010000 and gives
  // Q, hence "TQ==".
  if (bitCount > 0) *out = kAlphabet[bits << (kBitsPerDigit - bitCount) & kDigitMask];
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  if (text.size() % kDigitsPerGroup != 0) return std::nullopt;
  for (int padding = 0; padding < kMostPadding && text.ends_with('='); ++padding) text.remove_suffix(1);
  std::string bytes;
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const unsigned char digit : text) {
    // Also refuses a '=' that is left after two were removed.
    if (kDigitValues[digit] < 0) return std::nullopt;
    bits = bits << kBitsPerDigit | kDigitValues[digit];
    bitCount += kBitsPerDigit;
    if (bitCount < kBitsPerByte) continue;
    bitCount -= kBitsPerByte;
    bytes += static_cast<char>(bits >> bitCount);
  }
  // Leftover bits are dropped unchecked; empty text gives empty bytes.
  return bytes;
}

}  // namespace pallidora
