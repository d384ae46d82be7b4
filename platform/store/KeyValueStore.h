#pragma once
// A persistent store of named integers (the player's progress and settings).
//
// Values live in memory; Flush writes the whole store to disk atomically: a temporary
// file in the same folder is written and synced, renamed over the old file, and the
// folder is synced, so a crash at any moment leaves either the old or the new store.
// A store file that cannot be read or parsed is moved aside (renamed to
// "<file>.corrupt-<n>", never deleted), one line on standard error says so, and the
// store starts empty, so every read gives its default.
//
// File format (text, one entry per line, sorted by key):
//   # leapling key-value store 1
//   gemsOwned=5
//   levelsUnlocked=3
#include <functional>
#include <map>
#include <string>

namespace lp {

class KeyValueStore {
 public:
  // The points of a flush at which a test may cut it off, as a crash would.
  enum class FlushPoint { TemporaryWritten, Renamed };
  // Returns false to stop the flush at that point (the flush then reports failure).
  using FlushInterrupt = std::function<bool(FlushPoint)>;

  KeyValueStore() = default;
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;
  // Flushes pending writes (the store saves itself when the program ends).
  ~KeyValueStore();

  // The program's store, opened by the program in the user data folder. Until it is
  // opened it keeps values in memory only.
  static KeyValueStore& Shared();

  // Binds the store to `path` and reads it, replacing what was in memory. A missing
  // file is an empty store. Flushes pending writes of a previously opened file first.
  void Open(const std::string& path);
  bool isOpen() const { return !path_.empty(); }
  const std::string& path() const { return path_; }

  // Keys are non-empty and contain no '=', '#' at the start, or line breaks.
  int GetInt(const std::string& key, int defaultValue) const;
  void SetInt(const std::string& key, int value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  // Whether there are writes not yet flushed.
  bool isDirty() const { return dirty_; }

  // Writes the store to its file atomically. False (with one line on standard error)
  // when it is not open, the file could not be written, or an interrupt cut it off.
  bool Flush();

  void SetFlushInterrupt(FlushInterrupt interrupt) { interrupt_ = std::move(interrupt); }
  static bool IsValidKey(const std::string& key);

 private:
  bool Load();
  void MoveAside(const std::string& why);
  std::string Serialise() const;
  bool WriteTemporary(const std::string& tempPath, const std::string& text) const;

  std::string path_;
  std::map<std::string, int> values_;
  bool dirty_ = false;
  // False when a broken file could not be moved aside: the store then never overwrites it.
  bool writable_ = true;
  FlushInterrupt interrupt_;
};

}  // namespace lp
