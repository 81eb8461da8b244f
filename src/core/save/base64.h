#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pallidora {

// The standard alphabet, with padding and without line breaks.
std::string EncodeBase64(std::string_view bytes);
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace pallidora
