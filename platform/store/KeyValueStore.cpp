/*
 * Keeps named integers in a sorted map and mirrors them to one text file. Open flushes the old
 * file, takes the folder lock, then loads; the lock comes first because its result decides whether
 * a broken file may be renamed. SetInt and DeleteKey change memory and set dirty_; Flush writes
 * the whole map through AtomicFile and clears dirty_ only on success, so a failed save can be
 * tried again. writable_ turns false when another copy holds the lock or a broken file stays in
 * place, and Flush then refuses until the next Open.
 */
#include "platform/store/KeyValueStore.h"

#include <cassert>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "platform/core/AtomicFile.h"
#include "platform/core/EngineContext.h"
#include "platform/core/FileHandle.h"
#include "platform/core/Printable.h"

namespace lp {

namespace {

constexpr const char* kHeader = "# leapling key-value store 1";
// Far above what the game keeps (a few kilobytes); a larger file is not a store.
constexpr size_t kMaxStoreBytes = 1 << 20;

std::string ErrnoText() { return std::strerror(errno); }

// Parses the whole file; on a fault returns false and says what is wrong in `why`.
bool ParseStore(const std::string& text, std::map<std::string, int>& values, std::string& why) {
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  bool headerSeen = false;
  while (std::getline(lines, line)) {
    ++lineNumber;
    // Accepts CRLF line ends, of which getline removes only the line feed.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!headerSeen) {
      if (line != kHeader) {
        why = "line 1 is not the store header";
        return false;
      }
      headerSeen = true;
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    // The first '=' splits the line, so "a=b=3" has the key "a" and the value "b=3", which is
    // refused below.
    size_t eq = line.find('=');
    if (eq == std::string::npos) {
      why = where + "no '=' between key and value";
      return false;
    }
    std::string key = line.substr(0, eq);
    if (!KeyValueStore::IsValidKey(key)) {
      why = where + "bad key";
      return false;
    }
    int value = 0;
    const char* first = line.data() + eq + 1;
    const char* last = line.data() + line.size();
    auto [end, ec] = std::from_chars(first, last, value);
    // from_chars skips no blanks and takes no '+', and it must use up the line: "-5" passes, while
    // an empty value, " 5", "5x" and 3000000000 (too large for a 32-bit int) are faults.
    if (first == last || ec != std::errc() || end != last) {
      why = where + "value of \"" + Printable(key) + "\" is not an integer";
      return false;
    }
    if (!values.emplace(key, value).second) {
      why = where + "key \"" + Printable(key) + "\" appears twice";
      return false;
    }
  }
  if (!headerSeen) {
    why = "the file is empty";
    return false;
  }
  return true;
}

}  // namespace

KeyValueStore::~KeyValueStore() {
  // Members are destroyed after this body, so lock_ is still held during the write.
  if (dirty_) Flush();
}

KeyValueStore& KeyValueStore::Shared() { return EngineContext::Current().Get<KeyValueStore>(); }

bool KeyValueStore::IsValidKey(const std::string& key) {
  // A leading '#' would be read back as a comment, and '=' or a line break would cut the key in
  // two.
  if (key.empty() || key[0] == '#') return false;
  return key.find_first_of("=\r\n") == std::string::npos;
}

void KeyValueStore::Open(const std::string& path) {
  // Has to come before path_ changes, or the old values would go to the new file.
  if (dirty_) Flush();
  path_ = path;
  values_.clear();
  dirty_ = false;
  writable_ = true;
  TakeFolderLock();
  Load();
}

void KeyValueStore::TakeFolderLock() {
  // "data/store.txt" gives "data"; a bare file name gives an empty folder, which TryTake opens as
  // ".".
  const std::string folder = std::filesystem::path(path_).parent_path().string();
  switch (lock_.TryTake(folder)) {
    case FolderLock::Result::Taken:
      // No other copy of the game writes here now: what a dead one left is garbage.
      AtomicFile::RemoveLeftovers(path_);
      sharedWithAnotherCopy_ = false;
      return;
    case FolderLock::Result::HeldByAnother:
      sharedWithAnotherCopy_ = true;
      writable_ = false;
      std::cerr << "leapling: another copy of the game is using the data folder " << (folder.empty() ? "." : folder)
                << "; this copy reads the saved progress but will not save any\n";
      return;
    case FolderLock::Result::Unavailable:
      // A file system without locks: saving alone is still safe, two copies are not.
      sharedWithAnotherCopy_ = false;
      return;
  }
}

bool KeyValueStore::Load() {
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return !ec;
  std::string text, why;
  if (!FileHandle::ReadFile(path_, kMaxStoreBytes, &text, &why)) {
    MoveAside(why);
    return false;
  }
  // Flush writes at least the header line, so a file of no bytes is not a finished save.
  if (text.empty()) {
    MoveAside("is empty");
    return false;
  }
  if (!ParseStore(text, values_, why)) {
    // ParseStore adds entries as it reads, so those before the faulty line have to go.
    values_.clear();
    MoveAside("is corrupt (" + why + ")");
    return false;
  }
  return true;
}

void KeyValueStore::MoveAside(const std::string& why) {
  if (sharedWithAnotherCopy_) {
    std::cerr << "leapling: store " << path_ << " " << why << "; using defaults and leaving it to the other copy\n";
    return;
  }
  std::string aside;
  std::error_code ec;
  for (int n = 1;; ++n) {
    aside = path_ + ".corrupt-" + std::to_string(n);
    // symlink_status looks at the name itself, so even a dangling link counts as taken and the
    // rename does not replace it. With .corrupt-1 present the file becomes .corrupt-2.
    if (!std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) break;
  }
  if (std::rename(path_.c_str(), aside.c_str()) == 0) {
    std::cerr << "leapling: store " << path_ << " " << why << "; moved it to " << aside
              << " and started from defaults\n";
    return;
  }
  writable_ = false;
  std::cerr << "leapling: store " << path_ << " " << why << " and cannot be moved aside (" << ErrnoText()
            << "); using defaults and leaving the file untouched\n";
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

void KeyValueStore::SetInt(const std::string& key, int value) {
  assert(IsValidKey(key) && "store keys are non-empty, without '=', line breaks or a leading '#'");
  // With asserts compiled out a bad key is dropped here; once saved, it could make the whole file
  // fail to parse.
  if (!IsValidKey(key)) return;
  auto [it, inserted] = values_.try_emplace(key, value);
  if (!inserted) {
    if (it->second == value) return;
    it->second = value;
  }
  dirty_ = true;
}

bool KeyValueStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void KeyValueStore::DeleteKey(const std::string& key) {
  if (values_.erase(key)) dirty_ = true;
}

std::string KeyValueStore::Serialise() const {
  std::string text = std::string(kHeader) + "\n";
  for (const auto& [key, value] : values_) text += key + "=" + std::to_string(value) + "\n";
  return text;
}

bool KeyValueStore::Flush() {
  if (!isOpen() || !writable_) return false;
  if (!dirty_) return true;
  const std::filesystem::path target(path_);
  std::error_code ec;
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  bool stopped = false;
  AtomicFile::StepHook hook;
  // The hook records in stopped that interrupt_ asked for the cut, which tells it apart from a
  // real write error below. It refers to a local, so it is good only during this call.
  if (interrupt_)
    hook = [this, &stopped](AtomicFile::Step step) {
      stopped = !interrupt_(step);
      return !stopped;
    };
  std::string error;
  if (!AtomicFile::Replace(path_, Serialise(), &error, hook)) {
    // A cut-off flush plays a crash, which says nothing.
    if (!stopped) std::cerr << "leapling: cannot save the store: " << error << "\n";
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace lp
