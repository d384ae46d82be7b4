// Two writers on one data folder. First two stores in their own processes, each opening,
// changing and saving a store of a hundred keys over and over while this process reads
// the file as fast as it can: no read may find it empty or half written, and the folder
// lock lets only one save at a time. Then two copies of the real program: the second
// one says that the folder is in use and saves nothing.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <thread>

#include "TrialKit.h"
#include "platform/store/FolderLock.h"
#include "platform/store/KeyValueStore.h"

extern char** environ;

namespace {

using namespace lp::trials;

// Runs as a writer: saves `rounds` times, each with its own open, and prints how many
// saves went through and how many were refused.
int Writer(const std::string& path, const std::string& name, int rounds) {
  int saved = 0, refused = 0;
  for (int round = 0; round < rounds; ++round) {
    lp::KeyValueStore store;
    store.Open(path);
    for (int key = 0; key < 100; ++key) store.SetInt("key" + std::to_string(key), round);
    store.SetInt(name, round);
    (store.Flush() ? saved : refused)++;
    store.SetFlushInterrupt([](lp::KeyValueStore::FlushPoint) { return false; });  // no save at close
  }
  std::cout << saved << " " << refused << "\n";
  return 0;
}

pid_t StartWriter(const std::string& path, const std::string& name, int rounds, const std::string& outFile) {
  std::string self = "/proc/self/exe", rounds_ = std::to_string(rounds), flag = "--writer";
  std::vector<char*> argv = {self.data(), flag.data(), const_cast<char*>(path.c_str()), const_cast<char*>(name.c_str()),
                             rounds_.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

bool WholeStore(const std::string& text) {
  if (text.rfind("# leapling key-value store 1\n", 0) != 0 || text.back() != '\n') return false;
  return text.find("key99=") != std::string::npos;
}

void StoresInTwoProcesses(Tally& tally) {
  Folder data;
  const std::string path = data / "progress.store";
  const int rounds = Scaled(3000);
  pid_t a = StartWriter(path, "first", rounds, data / "a.out");
  pid_t b = StartWriter(path, "second", rounds, data / "b.out");
  std::atomic<bool> running{true};
  std::thread reader([&] {
    while (running) {
      std::ifstream in(path, std::ios::binary);
      if (!in) continue;  // before the first save
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      tally.Count("reads while both wrote");
      if (text.empty()) tally.Fault("store read empty", path);
      else if (!WholeStore(text)) tally.Fault("store read half written", std::to_string(text.size()) + " bytes");
    }
  });
  FinishGame(a);
  FinishGame(b);
  running = false;
  reader.join();
  for (const char* out : {"a.out", "b.out"}) {
    std::istringstream counts(ReadFile(data / out));
    long saved = 0, refused = 0;
    counts >> saved >> refused;
    tally.Count("saves done", saved);
    tally.Count("saves refused, the other holding the folder", refused);
  }
  if (!NamesStartingWith(data.path(), "progress.store.tmp-").empty()) tally.Fault("temporary left", data.path());
  if (!WholeStore(ReadFile(path))) tally.Fault("final store not whole", path);
}

void TwoCopiesOfTheGame(Tally& tally) {
  Folder data;
  const std::string folder = data / "data";
  std::filesystem::create_directory(folder);
  pid_t first = StartGame({"--headless", "--level", "1", "--frames", "100000000", "--data-dir", folder}, data / "first.err");
  // The first copy holds the folder from before its level starts, which it logs.
  for (int i = 0; i < 30000 && !std::filesystem::exists(folder + "/analytics.jsonl"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  lp::FolderLock probe;
  if (probe.TryTake(folder) != lp::FolderLock::Result::HeldByAnother) tally.Fault("first copy holds nothing", folder);
  probe.Release();
  GameRun second = RunGame({"--headless", "--level", "1", "--frames", "300", "--data-dir", folder});
  tally.Count("second copies run");
  if (second.status != 0) tally.Fault("second copy failed", second.err);
  if (second.err.find("another copy of the game is using the data folder " + folder) == std::string::npos)
    tally.Fault("second copy said nothing", second.err);
  ::kill(first, SIGTERM);
  int status = FinishGame(first);
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGTERM) tally.Fault("first copy did not end by its signal", "");
  std::string store = ReadFile(folder + "/progress.store");
  if (store.find("viewedTutorial=1") == std::string::npos) tally.Fault("first copy's save lost", store);
  tally.Count("first copy's save kept", store.find("viewedTutorial=1") != std::string::npos);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "--writer") return Writer(argv[2], argv[3], std::atoi(argv[4]));
  Tally tally("Two writers on one data folder");
  StoresInTwoProcesses(tally);
  TwoCopiesOfTheGame(tally);
  return tally.Report();
}
