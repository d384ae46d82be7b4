#pragma once
// The fresh data folder of a headless run without --data-dir, in the system's temporary
// folder, named after the run's process: leapling-run-<pid>-XXXXXX. The run removes it
// at exit; a run that was killed or crashed cannot, so every headless run first sweeps
// away the folders of runs whose process is gone.
#include <string>

namespace lp {

class ScratchDataFolder {
 public:
  static constexpr const char* kPrefix = "leapling-run-";

  // Makes a new folder; empty with `error` set when it cannot.
  static std::string Create(std::string* error);
  // Removes the folders of this user's runs whose process no longer exists and whose
  // folder lock nobody holds; returns how many went.
  static int SweepStale();
};

}  // namespace lp
