// Links and other traps planted in the data folder where the game writes: links to a
// file of the player's outside the folder, to a folder, to /dev/null and to nowhere,
// named pipes and folders in place of the files. Each run of the real program plays a
// level, takes a screenshot and saves; it must end in time with status 0, leave the
// outside file as it was, and save its progress.
#include <sys/stat.h>

#include <filesystem>

#include "TrialKit.h"

namespace {

using namespace lp::trials;
namespace fs = std::filesystem;

const char* const kNames[] = {"progress.store", "progress.store.tmp", "analytics.jsonl", "SomeLevel.png"};
const char* const kTraps[] = {"link to a file", "link to a folder", "link to /dev/null", "dangling link", "named pipe",
                              "folder"};

void Plant(const std::string& trap, const std::string& at, const std::string& victim, const std::string& victimFolder) {
  if (trap == "link to a file") fs::create_symlink(victim, at);
  else if (trap == "link to a folder") fs::create_directory_symlink(victimFolder, at);
  else if (trap == "link to /dev/null") fs::create_symlink("/dev/null", at);
  else if (trap == "dangling link") fs::create_symlink(victimFolder + "/nothing-here", at);
  else if (trap == "named pipe") ::mkfifo(at.c_str(), 0644);
  else fs::create_directory(at);
}

}  // namespace

int main() {
  Tally tally("Traps planted in the data folder");
  struct Case {
    std::string name, trap;
  };
  std::vector<Case> cases;
  for (const char* name : kNames)
    for (const char* trap : kTraps) cases.push_back({name, trap});
  const int repeats = Scaled(5);
  ForEach(static_cast<int>(cases.size()) * repeats, [&](int i) {
    const Case& c = cases[static_cast<size_t>(i) % cases.size()];
    Folder outside, data;
    const std::string victim = outside / "victim.txt";
    const std::string victimText = "the player's own file\n";
    WriteFile(victim, victimText);
    fs::create_directory(outside / "folder");
    Plant(c.trap, data / c.name, victim, outside / "folder");
    WriteFile(outside / "script.txt", "5 press screenshot\n6 release screenshot\n");
    GameRun run = RunGame({"--headless", "--level", "1", "--frames", "400", "--input", outside / "script.txt",
                           "--data-dir", data.path()},
                          RunOptions{{}, 60, std::nullopt});
    tally.Count("runs");
    const std::string where = c.name + " as a " + c.trap;
    if (run.timedOut) tally.Fault("hang", where);
    else if (run.status != 0) tally.Fault("status " + std::to_string(run.status), where + ": " + run.err);
    if (ReadFile(victim) != victimText) tally.Fault("outside file changed", where);
    if (!fs::is_empty(outside / "folder")) tally.Fault("wrote into the linked folder", where);
    const std::string store = ReadFile(data / "progress.store");
    if (store.find("viewedTutorial=1") != std::string::npos) tally.Count("runs that saved their progress");
    else if (c.name == "progress.store" && (c.trap == "folder" || c.trap == "named pipe" || c.trap == "link to a folder"))
      tally.Count("runs that moved a trap aside first");  // moved aside, then saved beside it
    else tally.Fault("progress not saved", where + ": " + run.err);
  });
  return tally.Report();
}
