#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>

#include "platform/preferences.h"

namespace pallidora {

// Preferences answered from memory. A subclass only has to store the keys that changed.
class CachedPreferences : public Preferences {
 public:
  using Value = std::variant<int, std::string>;
  using Values = std::map<std::string, Value>;

  bool HasKey(const std::string& key) const override;
  int GetInt(const std::string& key, int fallback = 0) const override;
  std::string GetString(const std::string& key) const override;
  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, std::string value) override;
  void DeleteKey(const std::string& key) override;
  bool Flush() override;

 protected:
  // Starts again from what the storage holds.
  void Reset(Values stored);
  // A changed key that `current` lacks was deleted.
  virtual bool Store(const Values& current, const std::set<std::string>& changed) = 0;

 private:
  template <typename T>
  T Get(const std::string& key, T fallback) const;
  void Set(const std::string& key, Value value);

  Values values;
  std::set<std::string> changedKeys;
};

}  // namespace pallidora
