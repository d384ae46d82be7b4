/*
 * Finds data files by trying an ordered list of root folders. The list lives in the EngineContext,
 * so a Reset there empties it and relative names resolve to nothing until roots are added again.
 */
#include "platform/core/AssetPaths.h"

#include <filesystem>

#include "platform/core/EngineContext.h"

namespace lp {

namespace {
struct DataRoots {
  std::vector<std::string> roots;
};

std::vector<std::string>& RootList() { return EngineContext::Current().Get<DataRoots>().roots; }
}  // namespace

void AssetPaths::SetRoots(std::vector<std::string> roots) { RootList() = std::move(roots); }

void AssetPaths::AddRoot(const std::string& root) { RootList().push_back(root); }

const std::vector<std::string>& AssetPaths::Roots() { return RootList(); }

std::optional<std::string> AssetPaths::Resolve(const std::string& relative) {
  std::error_code ec;
  // An absolute path bypasses the roots, and an existing folder is accepted too; below a root only
  // a regular file counts.
  if (std::filesystem::path(relative).is_absolute())
    return std::filesystem::exists(relative, ec) ? std::optional(relative) : std::nullopt;
  for (const auto& root : RootList()) {
    std::filesystem::path p = std::filesystem::path(root) / relative;
    if (std::filesystem::is_regular_file(p, ec)) return p.string();
  }
  return std::nullopt;
}

}  // namespace lp
