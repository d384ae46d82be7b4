/*
 * Replace writes, syncs and closes a temporary file, renames it over the target and then syncs the
 * folder, reporting the first step that fails. The hook can cut this short on either side of the
 * rename. RemoveLeftovers finds abandoned temporaries by the same name prefix that Replace gives
 * them.
 */
#include "platform/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/core/FileHandle.h"

namespace lp {

namespace fs = std::filesystem;

namespace {

std::string Reason() { return std::strerror(errno); }

// A bare name such as "save.json" has an empty parent path; "." stands in for it so that there is
// a folder to open or list.
std::string FolderOf(const std::string& path) {
  std::string folder = fs::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

}  // namespace

bool AtomicFile::SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

bool AtomicFile::Replace(const std::string& path, std::string_view bytes, std::string* error, const StepHook& hook) {
  std::string why;
  FileHandle temporary = FileHandle::CreateUnique(TemporaryPrefix(path), &why);
  if (!temporary.isOpen()) {
    *error = "cannot write " + TemporaryPrefix(path) + "* (" + why + ")";
    return false;
  }
  const std::string temporaryPath = temporary.path();
  // A failed close can mean the data never reached the file.
  bool written = temporary.Write(bytes) && temporary.Sync();
  // Close stands on the left of && so that it runs even after a failed write or sync.
  written = temporary.Close() && written;
  if (!written) {
    *error = "cannot write " + temporaryPath + " (" + Reason() + ")";
    ::unlink(temporaryPath.c_str());
    return false;
  }
  // Stopping here leaves the temporary on disk, as a crash would.
  if (hook && !hook(Step::TemporaryWritten)) {
    *error = "stopped before replacing " + path;
    return false;
  }
  if (std::rename(temporaryPath.c_str(), path.c_str()) != 0) {
    *error = "cannot replace " + path + " (" + Reason() + ")";
    ::unlink(temporaryPath.c_str());
    return false;
  }
  if (hook && !hook(Step::Renamed)) {
    *error = "stopped after replacing " + path;
    return false;
  }
  // The new content is already in place here, so false from this step does not mean the old file
  // remains.
  if (!SyncFolder(FolderOf(path))) {
    *error = "cannot sync the folder of " + path + " (" + Reason() + ")";
    return false;
  }
  return true;
}

void AtomicFile::RemoveLeftovers(const std::string& path) {
  // Entries are compared by file name alone: for "data/a.json" the prefix is "a.json.tmp-".
  const std::string prefix = fs::path(TemporaryPrefix(path)).filename().string();
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(FolderOf(path), ec)) {
    const std::string name = entry.path().filename().string();
    // unlink removes a planted link itself, and never a folder.
    if (name.compare(0, prefix.size(), prefix) == 0) ::unlink(entry.path().c_str());
  }
}

}  // namespace lp
