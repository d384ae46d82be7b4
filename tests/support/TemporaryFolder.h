#pragma once
// A fresh folder below the system's temporary directory, removed with everything in it
// when the test is done (also what a test made unreadable).
#include <string>

namespace lp::testing {

class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& path() const { return path_; }
  // The path of `name` inside the folder.
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  // Writes `text` to `name` inside the folder (making its folders) and gives its path.
  std::string Write(const std::string& name, const std::string& text) const;

  // The whole of a file as bytes; empty when it cannot be read.
  static std::string Read(const std::string& file);
  // Replaces the whole of a file by `bytes`.
  static void WriteFile(const std::string& file, const std::string& bytes);

 private:
  std::string path_;
};

}  // namespace lp::testing
