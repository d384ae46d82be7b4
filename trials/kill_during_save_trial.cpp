// SIGKILL of the real program around the moment it saves: level 1 on a fresh tutorial
// saves "viewedTutorial" into a store of a hundred keys. After each kill the store must
// be the whole old file or the whole new one, and the next start must read it without
// moving anything aside and remove what the killed run left.
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>

#include "TrialKit.h"
#include "platform/store/KeyValueStore.h"

namespace {

using namespace lp::trials;

std::string OldStore() {
  std::ostringstream text;
  text << "# leapling key-value store 1\n";
  for (int level = 1; level <= 100; ++level) text << "starsLevel_" << level << "=" << level % 4 << "\n";
  return text.str();
}

const std::vector<std::string> kArguments = {"--headless", "--level", "1", "--frames", "400"};

// When a full run replaces the store, in seconds from its start.
double SaveMoment() {
  Folder data;
  WriteFile(data / "progress.store", OldStore());
  const std::string path = data / "progress.store";
  struct stat before {};
  ::stat(path.c_str(), &before);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = StartGame([&] {
    auto args = kArguments;
    args.insert(args.end(), {"--data-dir", data.path()});
    return args;
  }(), data / "err");
  double moment = -1;
  for (int i = 0; i < 200000 && moment < 0; ++i) {
    struct stat now {};
    if (::stat(path.c_str(), &now) == 0 && now.st_ino != before.st_ino)
      moment = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  FinishGame(pid);
  return moment;
}

}  // namespace

int main() {
  Tally tally("SIGKILL during saves of the real program");
  const std::string oldStore = OldStore();
  double saveAt = 0;
  for (int i = 0; i < 3; ++i) saveAt += SaveMoment() / 3;
  if (saveAt <= 0) {
    tally.Fault("no save seen", "level 1 never replaced the store");
    return tally.Report();
  }
  const int kills = Scaled(1000);
  // The save comes later when the machine is busy: the kills follow it, later after a
  // kill that came before the save, earlier after one that came after.
  std::mutex mutex;
  double centre = saveAt;
  ForEach(kills, [&](int i) {
    Folder data;
    const std::string path = data / "progress.store";
    WriteFile(path, oldStore);
    // Kills spread over the stretch around the save, as the machine's load moves it.
    std::mt19937 random(static_cast<uint32_t>(i));
    double at;
    {
      std::lock_guard<std::mutex> lock(mutex);
      at = centre * std::uniform_real_distribution<double>(0.8, 1.2)(random);
    }
    auto args = kArguments;
    args.insert(args.end(), {"--data-dir", data.path()});
    RunOptions options;
    options.killAfterSeconds = at;
    GameRun run = RunGame(args, options);
    tally.Count(run.signal == SIGKILL ? "killed" : "ended before the kill");
    const std::string after = ReadFile(path);
    {
      std::lock_guard<std::mutex> lock(mutex);
      centre *= after == oldStore ? 1.02 : 0.98;
    }
    // One kill at a time reads the store in this process (it says what it finds on
    // standard error, caught here), and no game starts meanwhile.
    std::lock_guard<std::mutex> storeLock(StartMutex());
    if (after == oldStore) tally.Count("store as before");
    else {
      lp::KeyValueStore check;
      std::ostringstream ignored;
      auto* old = std::cerr.rdbuf(ignored.rdbuf());
      check.Open(path);
      std::cerr.rdbuf(old);
      const bool whole = check.GetInt("viewedTutorial", 0) == 1 && check.GetInt("starsLevel_100", -1) == 0 &&
                         check.GetInt("starsLevel_99", -1) == 3 && NamesStartingWith(data.path(), "progress.store.corrupt").empty();
      if (whole) tally.Count("store saved whole");
      else tally.Fault("store neither old nor new", std::to_string(after.size()) + " bytes after a kill at " +
                                                         std::to_string(at) + " s");
    }
    const size_t leftovers = NamesStartingWith(data.path(), "progress.store.tmp-").size();
    tally.Count("temporary files left by a kill", static_cast<long>(leftovers));
    // The next start reads the store and sweeps the leftovers.
    {
      lp::KeyValueStore next;
      std::ostringstream said;
      auto* old = std::cerr.rdbuf(said.rdbuf());
      next.Open(path);
      std::cerr.rdbuf(old);
      if (!said.str().empty()) tally.Fault("next start complained", said.str());
      if (next.GetInt("starsLevel_99", -1) != 3) tally.Fault("next start lost progress", path);
    }
    if (!NamesStartingWith(data.path(), "progress.store.tmp-").empty())
      tally.Fault("temporary left after the next start", data.path());
    if (!NamesStartingWith(data.path(), "progress.store.corrupt").empty()) tally.Fault("store moved aside", data.path());
  });
  std::printf("  (save seen %.0f ms after the start of a lone run; kills followed it to %.0f ms, +-20%%)\n",
              saveAt * 1000, centre * 1000);
  return tally.Report();
}
