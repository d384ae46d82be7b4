/*
 * Works out the player's data folder anew on each call: the override kept in the current
 * EngineContext unless it is empty, else SDL's preference path.
 */
#include "platform/store/UserDataFolder.h"

#include <SDL.h>

#include <filesystem>

#include "platform/core/EngineContext.h"

namespace lp {

namespace {

struct FolderOverride {
  std::string folder;
};

std::string& OverrideFolder() { return EngineContext::Current().Get<FolderOverride>().folder; }

std::string PreferencePath() {
  char* path = SDL_GetPrefPath("Leapling", "Leapling");
  if (!path) return ".";
  std::string folder(path);
  // SDL allocated the path, so SDL has to free it once it is copied.
  SDL_free(path);
  return folder;
}

std::string WithoutTrailingSeparator(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace

void UserDataFolder::SetOverride(const std::string& folder) { OverrideFolder() = folder; }

std::string UserDataFolder::Path() {
  std::string folder = OverrideFolder().empty() ? PreferencePath() : OverrideFolder();
  folder = WithoutTrailingSeparator(folder);
  std::error_code ec;
  // With an error_code a failure does not throw; the path is returned all the same.
  std::filesystem::create_directories(folder, ec);
  return folder;
}

std::string UserDataFolder::File(const std::string& fileName) { return Path() + "/" + fileName; }

}  // namespace lp
