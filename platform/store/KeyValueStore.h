#pragma once
// A persistent store of named integers (the player's progress and settings).
//
// Values live in memory; Flush writes the whole store to disk atomically (AtomicFile),
// so a crash at any moment leaves either the old or the new store. An open store holds
// the lock of its folder: a second copy of the game on the same folder reads the store
// but never writes it, and says so in one line.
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

#include "platform/core/AtomicFile.h"
#include "platform/store/FolderLock.h"

namespace lp {

class KeyValueStore {
 public:
  // The points of a flush at which a test may cut it off, as a crash would.
  using FlushPoint = AtomicFile::Step;
  // Returns false to stop the flush at that point (the flush then reports failure).
  using FlushInterrupt = AtomicFile::StepHook;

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

  // Writes the store to its file atomically. False when it is not open, another copy of
  // the game owns the folder, the file could not be written (one line on standard
  // error), or an interrupt cut it off.
  bool Flush();

  void SetFlushInterrupt(FlushInterrupt interrupt) { interrupt_ = std::move(interrupt); }
  static bool IsValidKey(const std::string& key);

 private:
  void TakeFolderLock();
  bool Load();
  void MoveAside(const std::string& why);
  std::string Serialise() const;

  std::string path_;
  std::map<std::string, int> values_;
  bool dirty_ = false;
  // False when a broken file could not be moved aside: the store then never overwrites it.
  bool writable_ = true;
  // Another copy of the game holds the folder's lock: the file is theirs to change.
  bool sharedWithAnotherCopy_ = false;
  FolderLock lock_;
  FlushInterrupt interrupt_;
};

}  // namespace lp
