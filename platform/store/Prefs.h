// The settings store: int, float and text values by key, with a default
// per read. With a file it persists as JSON, written atomically (temporary
// file, fsync, rename), so a crash mid-save leaves the old or the new
// store, never a torn one. A file that cannot be read is moved aside with
// a log line (never over an earlier aside copy); every well-formed entry
// of it is kept, and a whole-file failure starts from defaults. A save
// that fails is retried with a growing back-off and logged once per run
// of failures.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace eng {

class Log;

class Prefs {
 public:
  Prefs() = default;  // memory only
  // Backed by a file; loads it now. The log gets a line for a corrupt file.
  Prefs(std::filesystem::path file, Log* log);
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  int GetInt(const std::string& key, int def = 0) const;
  float GetFloat(const std::string& key, float def = 0) const;
  std::string GetString(const std::string& key, const std::string& def = "") const;
  void SetInt(const std::string& key, int v);
  void SetFloat(const std::string& key, float v);
  void SetString(const std::string& key, const std::string& v);
  bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the file if anything changed since the last save. After a
  // failure it waits out a back-off (false until then).
  bool Save();
  bool dirty() const { return dirty_; }
  const std::filesystem::path& file() const { return file_; }

  using Value = std::variant<int, float, std::string>;
  const std::map<std::string, Value>& values() const { return values_; }

 private:
  void Load();
  void Set(const std::string& key, Value v);

  std::filesystem::path file_;
  Log* log_ = nullptr;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
  int failures_ = 0;  // failed saves in a row
  std::chrono::steady_clock::time_point nextAttempt_;
};

// Where the player's data lives: $XDG_DATA_HOME/hoofbeat, else
// ~/.local/share/hoofbeat.
std::filesystem::path DefaultDataDir();

}  // namespace eng
