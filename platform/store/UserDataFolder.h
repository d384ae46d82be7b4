#pragma once
// The folder where the player's data lives: the store, screenshots, analytics, records.
// By default SDL's preference path for the game; the program's --data-dir replaces it.
#include <string>

namespace lp {

class UserDataFolder {
 public:
  // Replaces the default folder (--data-dir); an empty path goes back to the default.
  static void SetOverride(const std::string& folder);
  // The folder, created when missing, ending without a separator. Falls back to the
  // current directory when neither an override nor a preference path is available.
  static std::string Path();
  // `fileName` inside the folder.
  static std::string File(const std::string& fileName);
};

}  // namespace lp
