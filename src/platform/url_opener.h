#pragma once

#include <string>
#include <string_view>

namespace pallidora {

// Opens web pages and the mail composer. The outcome is not reported.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;

  virtual void Open(const std::string& url) = 0;
};

// Escapes every byte but letters, digits, "-._~" and those in `keep`. A space becomes "%20".
std::string PercentEncode(std::string_view text, std::string_view keep = "");

}  // namespace pallidora
