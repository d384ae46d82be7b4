/*
 * Keeps two copies of the data in one temporary folder: loaders read "data", which tests break,
 * and Restore takes the untouched file from "originals". The constructor puts the data copy into
 * the program-wide asset roots and the destructor sets the usual roots again, so sandboxes must
 * not overlap in time. Write changes the data copy alone, while Create fills both.
 */
#include "DataSandbox.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/core/AssetPaths.h"

namespace lp::robustness {

namespace fs = std::filesystem;

namespace {
// Pristine copies sit outside the data folder, so that loaders never see them.
constexpr const char* kOriginals = "originals";
constexpr const char* kData = "data";
}  // namespace

DataSandbox::DataSandbox(const std::vector<std::string>& extraFiles) : root_(folder_.path()) {
  const fs::path source(LEAPLING_SOURCE_DIR);
  for (const char* copy : {kOriginals, kData}) {
    fs::create_directories(fs::path(root_) / copy);
    fs::copy(source / "scenes", fs::path(root_) / copy / "scenes", fs::copy_options::recursive);
    for (const auto& extra : extraFiles) {
      fs::path target = fs::path(root_) / copy / extra;
      fs::create_directories(target.parent_path());
      // Throws if the target exists, so an extra file must not be listed twice or already lie in
      // scenes/.
      fs::copy_file(source / extra, target);
    }
  }
  // The later roots supply what was not copied, such as generated files.
  AssetPaths::SetRoots({PathOf(""), LEAPLING_SOURCE_DIR, std::string(LEAPLING_BINARY_DIR) + "/generated"});
}

DataSandbox::~DataSandbox() {
  AssetPaths::SetRoots({LEAPLING_SOURCE_DIR, std::string(LEAPLING_BINARY_DIR) + "/generated"});
}

std::string DataSandbox::PathOf(const std::string& relative) const {
  // An absolute `relative` would replace the whole path and point outside the sandbox.
  return (fs::path(root_) / kData / relative).string();
}

std::string DataSandbox::Original(const std::string& relative) const {
  return lp::testing::TemporaryFolder::Read((fs::path(root_) / kOriginals / relative).string());
}

// Calling this again for the same file overwrites both copies, so the newest text becomes the
// original.
void DataSandbox::Create(const std::string& relative, const std::string& text) {
  for (const char* copy : {kOriginals, kData}) {
    fs::path target = fs::path(root_) / copy / relative;
    fs::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary) << text;
  }
}

void DataSandbox::Write(const std::string& relative, const std::string& text) const {
  std::ofstream(PathOf(relative), std::ios::binary | std::ios::trunc) << text;
}

void DataSandbox::Restore(const std::string& relative) const {
  const fs::path target(PathOf(relative));
  // A store moves a broken file aside; a loader may leave other files beside it.
  std::error_code ec;
  // The dot after the name limits the match: restoring "progress.store" removes
  // "progress.store.corrupt-1" but spares "progress.store2".
  for (const auto& entry : fs::directory_iterator(target.parent_path(), ec))
    if (entry.path().filename().string().starts_with(target.filename().string() + "."))
      fs::remove_all(entry.path(), ec);
  // Clears the way for the copy, which throws on an existing target, even if a folder now has that
  // name.
  fs::remove_all(target, ec);
  fs::copy_file(fs::path(root_) / kOriginals / relative, target);
}

std::vector<std::string> DataSandbox::FilesIn(const std::string& folder, const std::string& suffix,
                                              bool recursive) const {
  std::vector<std::string> files;
  const fs::path base(PathOf(""));
  auto take = [&](const fs::directory_entry& entry) {
    if (entry.is_regular_file() && entry.path().string().ends_with(suffix))
      files.push_back(fs::relative(entry.path(), base).string());
  };
  if (recursive)
    for (const auto& entry : fs::recursive_directory_iterator(PathOf(folder))) take(entry);
  else
    for (const auto& entry : fs::directory_iterator(PathOf(folder))) take(entry);
  // Directory order is unspecified; sorting keeps the cases in the same order on every run.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace lp::robustness
