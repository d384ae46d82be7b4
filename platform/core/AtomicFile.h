#pragma once
// Replaces a file so that a crash at any moment leaves either the whole old file or
// the whole new one: the bytes go to a fresh temporary file beside it (a unique name,
// created exclusively, so no other writer and no planted link shares it), which is
// synced and renamed over the target, and the folder is synced. A symbolic link at the
// target is replaced by the file, never followed.
#include <functional>
#include <string>
#include <string_view>

namespace lp {

class AtomicFile {
 public:
  // The points of a replacement at which a test may cut it off, as a crash would.
  enum class Step { TemporaryWritten, Renamed };
  // Returns false to stop the replacement at that point (Replace then fails).
  using StepHook = std::function<bool(Step)>;

  // Writes `bytes` as the new content of `path`. False with `error` set (naming the
  // file) when a step failed or the hook stopped it; the old file is then untouched
  // unless the hook stopped it after the rename.
  static bool Replace(const std::string& path, std::string_view bytes, std::string* error,
                      const StepHook& hook = {});
  // Removes the temporary files a writer of `path` left when it died. Only for the one
  // writer of the file (the holder of its folder's lock): another writer's temporary
  // would go too.
  static void RemoveLeftovers(const std::string& path);
  // The start of the names of the temporary files beside `path`.
  static std::string TemporaryPrefix(const std::string& path) { return path + ".tmp-"; }
  // Makes the entries of `folder` (a rename, a new file) durable.
  static bool SyncFolder(const std::string& folder);
};

}  // namespace lp
