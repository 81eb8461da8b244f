#pragma once

#include <filesystem>
#include <memory>

#include "platform/cached_preferences.h"

struct sqlite3;

namespace pallidora {

// Preferences in an SQLite file. A flush is one transaction, and is on the disk when it returns.
class SqlitePreferences : public CachedPreferences {
 public:
  // A damaged file is moved aside. One that may be sound but cannot be read throws StartupError instead, since
  // carrying on would look like a lost planet.
  explicit SqlitePreferences(std::filesystem::path file);

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
  };

  void Open();
  void MoveAside();
  bool Store(const Values& current, const std::set<std::string>& changed) override;

  std::filesystem::path file;
  std::unique_ptr<sqlite3, Closer> database;
};

}  // namespace pallidora
