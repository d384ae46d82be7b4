#include "platform/app/ScratchDataFolder.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "platform/store/FolderLock.h"

namespace lp {

namespace fs = std::filesystem;

namespace {

// The process id in "leapling-run-<pid>-XXXXXX", or 0.
pid_t OwnerOf(const std::string& name) {
  const std::string prefix = ScratchDataFolder::kPrefix;
  if (name.compare(0, prefix.size(), prefix) != 0) return 0;
  const char* first = name.data() + prefix.size();
  const char* last = name.data() + name.size();
  pid_t pid = 0;
  auto [end, ec] = std::from_chars(first, last, pid);
  if (ec != std::errc() || end == first || end == last || *end != '-' || pid <= 0) return 0;
  return pid;
}

bool ProcessIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// A folder of ours, not a link to one, that no live run holds.
bool IsStale(const fs::directory_entry& entry) {
  pid_t owner = OwnerOf(entry.path().filename().string());
  struct stat info {};
  if (owner == 0 || ::lstat(entry.path().c_str(), &info) != 0) return false;
  if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || !ProcessIsGone(owner)) return false;
  // The owner's number may have been given to a new run in another process space: its
  // store holds the folder's lock.
  FolderLock lock;
  return lock.TryTake(entry.path().string()) == FolderLock::Result::Taken;
}

}  // namespace

std::string ScratchDataFolder::Create(std::string* error) {
  std::error_code ec;
  fs::path temporary = fs::temp_directory_path(ec);
  if (ec) temporary = "/tmp";
  std::string pattern = (temporary / (kPrefix + std::to_string(::getpid()) + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) {
    *error = "cannot make a temporary data folder in " + temporary.string();
    return {};
  }
  return pattern;
}

int ScratchDataFolder::SweepStale() {
  std::error_code ec;
  fs::path temporary = fs::temp_directory_path(ec);
  if (ec) return 0;
  int removed = 0;
  for (const auto& entry : fs::directory_iterator(temporary, ec)) {
    if (!IsStale(entry)) continue;
    std::error_code ignored;
    if (fs::remove_all(entry.path(), ignored) > 0) ++removed;
  }
  return removed;
}

}  // namespace lp
