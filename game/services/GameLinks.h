#pragma once
// The web links the game's buttons open, named in one data file (scenes/links.json):
//   { "links": { "store": "https://...", "website": "https://..." } }
// "store" is the game's store page (the rate buttons); the menu's link buttons name
// theirs. Every link must be an http or https address; a file that is broken or holds
// another kind of link is refused whole, with one message naming it, and then no link
// opens. Buttons pass the link's name, never an address.
#include <map>
#include <string>

namespace leapling {

class GameLinks {
 public:
  static constexpr const char* kFile = "scenes/links.json";
  static constexpr const char* kStorePage = "store";

  // The address of the named link, or "" (with one message) when there is none.
  static std::string Url(const std::string& name);
  // Opens the named link; false when there is none or it could not be started.
  static bool Open(const std::string& name);
  // Reads the file; throws lp::LoadError naming it and what is wrong.
  static std::map<std::string, std::string> Load(const std::string& relativePath = kFile);
  // Forgets what was read, so that the next use reads the file again (a fresh engine
  // context forgets it too).
  static void Reset();
};

}  // namespace leapling
