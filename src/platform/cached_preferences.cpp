/*
 * Answers reads from a map in memory and notes which keys were written or deleted since the last
 * successful Flush. Flush hands the map and those keys to the subclass's Store.
 */
#include "platform/cached_preferences.h"

#include <utility>

namespace pallidora {

// A value stored under the other type counts as missing: GetInt on a key that holds text returns
// the fallback.
template <typename T>
T CachedPreferences::Get(const std::string& key, T fallback) const {
  const auto entry = values.find(key);
  const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

void CachedPreferences::Set(const std::string& key, Value value) {
  values.insert_or_assign(key, std::move(value));
  changedKeys.insert(key);
}

bool CachedPreferences::HasKey(const std::string& key) const { return values.contains(key); }

int CachedPreferences::GetInt(const std::string& key, int fallback) const { return Get(key, fallback); }

std::string CachedPreferences::GetString(const std::string& key) const { return Get(key, std::string()); }

void CachedPreferences::SetInt(const std::string& key, int value) { Set(key, value); }

void CachedPreferences::SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

void CachedPreferences::DeleteKey(const std::string& key) {
  // Deleting a key that isn't there leaves nothing to store.
  if (values.erase(key) > 0) changedKeys.insert(key);
}

bool CachedPreferences::Flush() {
  // On failure the changed keys stay marked, so the next Flush tries them again.
  if (!changedKeys.empty() && !Store(values, changedKeys)) return false;
  changedKeys.clear();
  return true;
}

void CachedPreferences::Reset(Values stored) {
  values = std::move(stored);
  changedKeys.clear();
}

}  // namespace pallidora
