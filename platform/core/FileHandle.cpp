/*
 * Wraps a POSIX descriptor that has a single owner, with -1 meaning closed. The open functions
 * return a closed handle and fill in the error text on failure, and those for reading and
 * appending pass through RegularOrNone, which turns away anything but a regular file. ReadFile
 * chains opening and ReadAll, and the handle closes itself on return. A writer that must know its
 * data arrived calls Write, Sync and Close and checks each result, since the destructor drops the
 * outcome of closing.
 */
#include "platform/core/FileHandle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace lp {

namespace {

// Reads errno, so it must be called before another system call can overwrite it.
std::string Reason() { return std::strerror(errno); }

// Repeats an open that a signal interrupted; `mode` matters only when the flags include O_CREAT.
int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path, flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

FileHandle::~FileHandle() { Close(); }

// Leaves -1 in the source, so its destructor does not close the descriptor that now belongs here.
FileHandle::FileHandle(FileHandle&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  // Without this test a self-move would close the file and lose it.
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

// Keeps `fd` only when it is a regular file, in blocking mode from now on.
FileHandle FileHandle::RegularOrNone(int fd, const std::string& path, std::string* error) {
  if (fd < 0) {
    *error = "cannot be opened (" + Reason() + ")";
    return {};
  }
  // Takes ownership before the checks, so each early return below also closes the descriptor.
  FileHandle handle(fd, path);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    *error = Reason();
    return {};
  }
  if (!S_ISREG(info.st_mode)) {
    *error = "is not a regular file";
    return {};
  }
  // O_NONBLOCK was wanted for the open alone. Only that bit is cleared, and the other status
  // flags, such as O_APPEND, stay set.
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return handle;
}

FileHandle FileHandle::OpenForReading(const std::string& path, std::string* error) {
  // Non-blocking, so that opening a named pipe returns at once instead of waiting.
  int fd = OpenRetrying(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    *error = "cannot be read (" + Reason() + ")";
    return {};
  }
  return RegularOrNone(fd, path, error);
}

FileHandle FileHandle::OpenForWriting(const std::string& path, std::string* error) {
  // There is no check for a regular file here, so a device or pipe is accepted, and opening a pipe
  // waits for its reader. The umask can narrow mode 0644.
  int fd = OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) {
    *error = Reason();
    return {};
  }
  return FileHandle(fd, path);
}

FileHandle FileHandle::OpenForAppend(const std::string& path, std::string* error) {
  // A pipe without a reader fails at once (ENXIO) instead of blocking.
  int fd = OpenRetrying(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY,
                        0644);
  // O_NOFOLLOW makes open fail with ELOOP when the last part of the path is a link.
  if (fd < 0 && errno == ELOOP) {
    *error = "is a symbolic link";
    return {};
  }
  return RegularOrNone(fd, path, error);
}

FileHandle FileHandle::CreateUnique(const std::string& prefix, std::string* error) {
  // mkostemp replaces the six X characters in place, so `name` holds the real file name afterwards
  // and is what the handle stores.
  std::string name = prefix + "XXXXXX";
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    *error = Reason();
    return {};
  }
  // mkstemp makes the file readable by its owner only; a save is an ordinary file.
  ::fchmod(fd, 0644);
  return FileHandle(fd, name);
}

bool FileHandle::ReadFile(const std::string& path, size_t maxBytes, std::string* bytes, std::string* error) {
  FileHandle file = OpenForReading(path, error);
  return file.isOpen() && file.ReadAll(maxBytes, bytes, error);
}

std::string FileHandle::SizeText(size_t bytes) {
  // A larger unit is used only when it divides evenly: 2097152 gives "2 MB", but 1536 gives "1536
  // bytes" rather than a rounded figure.
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
  if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KB";
  return std::to_string(bytes) + " bytes";
}

bool FileHandle::Write(std::string_view bytes) {
  // The system may take only part of the data: if it accepts 4 of 10 bytes, the next round offers
  // the other 6. A result of 0 counts as failure, so the loop cannot spin without progress.
  while (!bytes.empty()) {
    ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool FileHandle::ReadAll(size_t maxBytes, std::string* bytes, std::string* error) {
  const std::string tooLarge = "is larger than " + SizeText(maxBytes) + ", the most this file may hold";
  struct stat info {};
  // Refuses an oversized file before reading any of it, leaving `bytes` untouched. A failure
  // further down can leave a partial result there.
  if (::fstat(fd_, &info) == 0 && static_cast<unsigned long long>(info.st_size) > maxBytes) {
    *error = tooLarge;
    return false;
  }
  bytes->clear();
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *error = "cannot be read (" + Reason() + ")";
      return false;
    }
    if (n == 0) return true;
    // The size can grow while it is read, and some files do not tell theirs.
    if (bytes->size() + static_cast<size_t>(n) > maxBytes) {
      *error = tooLarge;
      return false;
    }
    bytes->append(buffer, static_cast<size_t>(n));
  }
}

bool FileHandle::Sync() { return ::fsync(fd_) == 0; }

bool FileHandle::Close() {
  if (fd_ < 0) return true;
  // The member becomes -1 before the close, so a second Close or the destructor cannot close a
  // number the system has since given to another file.
  bool ok = ::close(std::exchange(fd_, -1)) == 0;
  return ok;
}

}  // namespace lp
