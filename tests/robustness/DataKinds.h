#pragma once
// Every kind of data file the game reads, each with the shipped files of that kind and
// the real loader that reads one, reduced to a common outcome: loaded, or refused with
// the loader's documented error. Anything else a loader does escapes as an exception.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "DataSandbox.h"

namespace lp::robustness {

struct LoadOutcome {
  enum class Kind {
    Loaded,
    Refused,   // the loader's documented error; `message` is its text
    Violated,  // the loader broke a promise other than by throwing; `message` says how
  };
  Kind kind = Kind::Loaded;
  std::string message;
};

struct DataKind {
  std::string name;
  bool isJson = true;
  // Shipped files, below the sandbox root.
  std::function<std::vector<std::string>(const DataSandbox&)> files;
  // Loads the file at `relative` in the sandbox as the game does.
  std::function<LoadOutcome(const DataSandbox&, const std::string& relative)> load;
  // Undoes what a successful load of a broken file changed for the whole program, once
  // the file is restored; may be empty.
  std::function<void()> reset;
  // A file a refusal may name instead of the broken one: the map that reads a tileset
  // points at its own cell when a tile lacks what the tileset should give it.
  std::string alsoNamed;
  // A file that reads the broken one but must never be blamed for it (the level shell
  // that a map's properties are applied to).
  std::string neverBlamed;
};

void PrintTo(const DataKind& kind, std::ostream* out);

// Registers every engine and game class and reads the shipped physics settings, once.
void PrepareLoaders();
const std::vector<DataKind>& AllDataKinds();
// Source-tree files besides scenes/ that the kinds read (input scripts, sprites).
std::vector<std::string> ExtraDataFiles();
// Adds the files of the kinds that the source tree does not ship as files (a store).
void CreateGeneratedFiles(DataSandbox& sandbox);

}  // namespace lp::robustness
