#pragma once
// A private copy of the game's data folder (scenes/) in a temporary directory, placed
// first among the asset roots, so that a test can break one file at a time and load it
// through the real loaders while every other file stays as shipped.
#include <string>
#include <vector>

#include "support/TemporaryFolder.h"

namespace lp::robustness {

class DataSandbox {
 public:
  // Copies scenes/ and the given extra files (paths below the source tree) into a new
  // temporary folder and makes it the first asset root.
  explicit DataSandbox(const std::vector<std::string>& extraFiles);
  ~DataSandbox();
  DataSandbox(const DataSandbox&) = delete;
  DataSandbox& operator=(const DataSandbox&) = delete;

  const std::string& root() const { return root_; }
  // `relative` below the sandbox.
  std::string PathOf(const std::string& relative) const;
  // The file as first copied (or as created by Create).
  std::string Original(const std::string& relative) const;
  // Adds a file that the source tree does not have.
  void Create(const std::string& relative, const std::string& text);
  void Write(const std::string& relative, const std::string& text) const;
  // Puts the original back and removes whatever a loader left next to it.
  void Restore(const std::string& relative) const;
  // Files below `folder` (relative) whose names end with `suffix`, sorted.
  std::vector<std::string> FilesIn(const std::string& folder, const std::string& suffix, bool recursive) const;

 private:
  lp::testing::TemporaryFolder folder_;
  std::string root_;
};

}  // namespace lp::robustness
