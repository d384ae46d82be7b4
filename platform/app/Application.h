#pragma once
// The program: sets up the data folders and devices, loads the first scene and runs
// the frame loop, windowed or headless, until the window closes, the game quits or the
// command line's stop condition holds; then writes the screenshot and the report.
#include <functional>
#include <memory>
#include <string>

#include "platform/app/CommandLine.h"
#include "platform/app/GameEntry.h"

namespace lp {

class World;

class Application {
 public:
  // `registerGame` registers the game's classes and hooks (RegisterGame in the program).
  Application(Options options, std::function<GameHooks()> registerGame);
  ~Application();
  // The process exit status: 0, or 1 when a scene or data file is broken.
  int Run();

  static constexpr float kHeadlessFrameTime = 1.f / 60.f;
  static constexpr const char* kStoreFileName = "progress.store";

 private:
  bool SetUp(std::string* error);
  bool SetUpDataFolder(std::string* error);
  bool OpenDisplay(std::string* error);
  bool SetUpInput(std::string* error);
  void PaceFrame();
  std::string FirstScene(std::string* error) const;
  void RunFrames();
  bool PollEvents();
  bool StopConditionHolds() const;
  bool Finish();
  float NextFrameTime();

  Options options_;
  std::function<GameHooks()> registerGame_;
  GameHooks hooks_;
  std::unique_ptr<World> world_;
  struct Devices;
  std::unique_ptr<Devices> devices_;
  std::string fatalError_;
  uint64_t lastTicks_ = 0;
};

}  // namespace lp
