#pragma once
// An open file descriptor, closed with the object, opened the few ways the game needs.
// Every descriptor is close-on-exec, so a browser started for a link inherits none of
// the game's files.
//
// Opening for reading refuses anything but a regular file (a named pipe or a device
// would block or never end) and never waits on one; ReadFile also refuses a file
// larger than the caller's limit, so a broken path cannot run the game out of memory.
//
// Files in the player's data folder are written without following symbolic links: a
// link planted there must not make the game write a file elsewhere (OpenForAppend and
// AtomicFile).
#include <cstddef>
#include <string>
#include <string_view>

namespace lp {

class FileHandle {
 public:
  FileHandle() = default;
  ~FileHandle();
  FileHandle(FileHandle&& other) noexcept;
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  // For reading a regular file (links are followed). On failure the handle is closed
  // and `error` says why ("is not a regular file", the system's reason).
  static FileHandle OpenForReading(const std::string& path, std::string* error);
  // Creates or truncates `path` for writing, following links: for paths the player
  // names on the command line (--record, --report, --screenshot).
  static FileHandle OpenForWriting(const std::string& path, std::string* error);
  // Opens `path` for appending, created when missing (mode 0644). Refuses a symbolic
  // link and anything but a regular file, without blocking on a named pipe.
  static FileHandle OpenForAppend(const std::string& path, std::string* error);
  // Creates a new file named `prefix` followed by six random characters, exclusively
  // (never an existing file or link), mode 0644; its name is path().
  static FileHandle CreateUnique(const std::string& prefix, std::string* error);

  // The whole of the regular file `path` into `bytes`; false with `error` set when it
  // cannot be opened or read, is not a regular file, or holds more than `maxBytes`.
  static bool ReadFile(const std::string& path, size_t maxBytes, std::string* bytes, std::string* error);
  // "12 MB", "640 KB", "100 bytes", for messages about limits.
  static std::string SizeText(size_t bytes);

  bool isOpen() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  const std::string& path() const { return path_; }

  // Writes all of `bytes` (a single write when the system allows, so that lines
  // appended by two programs do not interleave). False on a failed or short write.
  bool Write(std::string_view bytes);
  // Reads to the end; false when it fails or holds more than `maxBytes`.
  bool ReadAll(size_t maxBytes, std::string* bytes, std::string* error);
  // Waits until what was written is on the disk.
  bool Sync();
  // Closes now; false when closing failed (the data may not have reached the file).
  bool Close();

 private:
  FileHandle(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  static FileHandle RegularOrNone(int fd, const std::string& path, std::string* error);

  int fd_ = -1;
  std::string path_;
};

}  // namespace lp
