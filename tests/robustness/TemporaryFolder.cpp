/*
 * Creates the folder with mkdtemp, which fills in the six X's of the pattern in place, and on
 * destruction restores the owner's rights to the entries before removing the tree.
 */
#include "TemporaryFolder.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace lp::robustness {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (fs::temp_directory_path() / "lp_robust_run_XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(path_, ec))
    fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

}  // namespace lp::robustness
