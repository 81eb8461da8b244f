#pragma once

#include <string>

namespace pallidora {

// The key-value store that outlives a run. A change is visible at once, but only a flush makes it last.
class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual bool HasKey(const std::string& key) const = 0;
  // A key that is missing, or holds the other type, reads as `fallback` or as "".
  virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
  virtual std::string GetString(const std::string& key) const = 0;

  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetString(const std::string& key, std::string value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;

  // Stores every change since the last flush, or none of them. After a failure, which is logged, the next flush
  // tries them again.
  virtual bool Flush() = 0;
};

}  // namespace pallidora
