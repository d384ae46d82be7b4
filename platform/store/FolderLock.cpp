#include "platform/store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace lp {

FolderLock::~FolderLock() { Release(); }

FolderLock::Result FolderLock::TryTake(const std::string& folder) {
  Release();
  // The folder itself carries the lock, so there is no lock file to leave behind or to
  // plant a link on.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Result::Unavailable;
  int taken;
  do {
    taken = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (taken != 0 && errno == EINTR);
  if (taken == 0) {
    fd_ = fd;
    return Result::Taken;
  }
  const bool heldByAnother = errno == EWOULDBLOCK;
  ::close(fd);
  return heldByAnother ? Result::HeldByAnother : Result::Unavailable;
}

void FolderLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

}  // namespace lp
