#include "platform/store/KeyValueStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/core/EngineContext.h"

namespace lp {

namespace {

constexpr const char* kHeader = "# leapling key-value store 1";

std::string ErrnoText() { return std::strerror(errno); }

// Parses the whole file; on a fault returns false and says what is wrong in `why`.
bool ParseStore(const std::string& text, std::map<std::string, int>& values, std::string& why) {
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  bool headerSeen = false;
  while (std::getline(lines, line)) {
    ++lineNumber;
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
    if (first == last || ec != std::errc() || end != last) {
      why = where + "value of \"" + key + "\" is not an integer";
      return false;
    }
    if (!values.emplace(key, value).second) {
      why = where + "key \"" + key + "\" appears twice";
      return false;
    }
  }
  if (!headerSeen) {
    why = "the file is empty";
    return false;
  }
  return true;
}

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Makes a finished rename durable: the folder entry itself must reach the disk.
bool SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

KeyValueStore::~KeyValueStore() {
  if (dirty_) Flush();
}

KeyValueStore& KeyValueStore::Shared() { return EngineContext::Current().Get<KeyValueStore>(); }

bool KeyValueStore::IsValidKey(const std::string& key) {
  if (key.empty() || key[0] == '#') return false;
  return key.find_first_of("=\r\n") == std::string::npos;
}

void KeyValueStore::Open(const std::string& path) {
  if (dirty_) Flush();
  path_ = path;
  values_.clear();
  dirty_ = false;
  writable_ = true;
  Load();
}

bool KeyValueStore::Load() {
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return !ec;
  // Opening anything but a plain file can block for ever (a named pipe waits for a writer).
  if (!std::filesystem::is_regular_file(path_, ec)) {
    MoveAside("is not a file");
    return false;
  }
  std::ifstream in(path_, std::ios::binary);
  std::stringstream text;
  if (!in || !(text << in.rdbuf()) || in.bad()) {
    MoveAside("cannot be read");
    return false;
  }
  std::string why;
  if (!ParseStore(text.str(), values_, why)) {
    values_.clear();
    MoveAside("is corrupt (" + why + ")");
    return false;
  }
  return true;
}

void KeyValueStore::MoveAside(const std::string& why) {
  std::string aside;
  std::error_code ec;
  for (int n = 1;; ++n) {
    aside = path_ + ".corrupt-" + std::to_string(n);
    if (!std::filesystem::exists(aside, ec)) break;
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

bool KeyValueStore::WriteTemporary(const std::string& tempPath, const std::string& text) const {
  int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  // A failed close can mean the data never reached the file.
  ok = (::close(fd) == 0) && ok;
  return ok;
}

bool KeyValueStore::Flush() {
  if (!isOpen() || !writable_) return false;
  if (!dirty_) return true;
  const std::filesystem::path target(path_);
  std::error_code ec;
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  const std::string tempPath = path_ + ".tmp";
  if (!WriteTemporary(tempPath, Serialise())) {
    std::cerr << "leapling: cannot write store " << tempPath << " (" << ErrnoText() << ")\n";
    return false;
  }
  if (interrupt_ && !interrupt_(FlushPoint::TemporaryWritten)) return false;
  if (std::rename(tempPath.c_str(), path_.c_str()) != 0) {
    std::cerr << "leapling: cannot replace store " << path_ << " (" << ErrnoText() << ")\n";
    return false;
  }
  if (interrupt_ && !interrupt_(FlushPoint::Renamed)) return false;
  if (!SyncFolder(target.parent_path())) {
    std::cerr << "leapling: cannot sync the folder of store " << path_ << " (" << ErrnoText() << ")\n";
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace lp
