#pragma once
// The descriptors this process has open on a file, read from /proc/self/fd, to check
// how the code under test opened it.
#include <fcntl.h>

#include <filesystem>
#include <string>
#include <vector>

namespace lp::testing {

inline std::vector<int> DescriptorsOn(const std::string& path) {
  namespace fs = std::filesystem;
  std::vector<int> found;
  std::error_code ec;
  const fs::path wanted = fs::weakly_canonical(path, ec);
  for (const auto& entry : fs::directory_iterator("/proc/self/fd", ec)) {
    std::error_code linkError;
    if (fs::read_symlink(entry.path(), linkError) == wanted) found.push_back(std::stoi(entry.path().filename().string()));
  }
  return found;
}

inline bool IsCloseOnExec(int fd) { return (::fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0; }

}  // namespace lp::testing
