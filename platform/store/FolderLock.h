#pragma once
// An exclusive lock on a folder, held while the object lives (or until the process
// ends, however it ends: the system drops it). Two copies of the game on one data
// folder would otherwise overwrite each other's saves; the second one learns that it
// is second and keeps its progress in memory.
#include <string>

namespace lp {

class FolderLock {
 public:
  enum class Result { Taken, HeldByAnother, Unavailable };

  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Tries to take the lock on `folder` without waiting. Unavailable: the folder cannot
  // be opened or the file system keeps no locks.
  Result TryTake(const std::string& folder);
  void Release();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace lp
