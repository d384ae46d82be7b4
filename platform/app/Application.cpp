#include "platform/app/Application.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>

#include "platform/app/Report.h"
#include "platform/core/AssetPaths.h"
#include "platform/core/World.h"
#include "platform/data/SceneCatalog.h"
#include "platform/input/Input.h"

namespace lp {

struct Application::Devices {
  bool sdlStarted = false;
  ~Devices() {
    if (sdlStarted) SDL_Quit();
  }
};

Application::Application(Options options, std::function<GameHooks()> registerGame)
    : options_(std::move(options)), registerGame_(std::move(registerGame)), devices_(std::make_unique<Devices>()) {}

Application::~Application() {
  // Objects go before the devices they draw on and play through.
  world_.reset();
  devices_.reset();
}

bool Application::SetUp(std::string* error) {
  AssetPaths::SetRoots({LEAPLING_SOURCE_DIR, std::string(LEAPLING_BINARY_DIR) + "/generated"});
  if (options_.headless) {
    // The dummy drivers need no display and no sound card, and run the same everywhere.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    *error = std::string("cannot start SDL: ") + SDL_GetError();
    return false;
  }
  devices_->sdlStarted = true;
  try {
    SceneCatalog::Load();
  } catch (const LoadError& e) {
    *error = e.what();
    return false;
  }
  hooks_ = registerGame_();
  world_ = std::make_unique<World>();
  world_->random().Seed(options_.seed.value_or(1));
  SceneCatalog::Install(*world_);
  world_->SetLoadErrorHandler([this](const std::string& message) {
    std::cerr << "leapling: " << message << "\n";
    fatalError_ = message;
  });
  return true;
}

std::string Application::FirstScene(std::string* error) const {
  if (options_.scene) return *options_.scene;
  if (options_.level) return std::to_string(*options_.level);
  if (options_.map) {
    // A map tried from the command line plays in the same shell as the shipped levels.
    std::string shell = "LevelShell.json";
    for (const auto& e : SceneCatalog::Entries())
      if (!e.map.empty()) {
        shell = e.file;
        break;
      }
    SceneCatalog::AddExtraScene({"map", shell, *options_.map});
    return "map";
  }
  if (SceneCatalog::Entries().empty()) {
    *error = "scenes/build.json lists no scenes";
    return {};
  }
  return SceneCatalog::Entries().front().name;
}

float Application::NextFrameTime() {
  if (options_.headless) return kHeadlessFrameTime;
  uint64_t now = SDL_GetTicks64();
  float dt = lastTicks_ == 0 ? kHeadlessFrameTime : static_cast<float>(now - lastTicks_) / 1000.f;
  lastTicks_ = now;
  return dt;
}

bool Application::PollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) return false;
  }
  return true;
}

bool Application::StopConditionHolds() const {
  if (options_.frames && world_->clock().frameCount >= static_cast<uint64_t>(*options_.frames)) return true;
  if (options_.untilEnd && hooks_.levelEnded && hooks_.levelEnded()) return true;
  return !fatalError_.empty();
}

void Application::RunFrames() {
  InputState& input = Input::State();
  while (!StopConditionHolds()) {
    input.BeginFrame();
    if (!PollEvents()) break;
    world_->Step(NextFrameTime());
  }
}

bool Application::Finish() {
  if (options_.reportFile) {
    std::string error;
    if (!Report::Write(Report::Build(*world_), *options_.reportFile, &error)) {
      std::cerr << "leapling: " << error << "\n";
      return false;
    }
  }
  return true;
}

int Application::Run() {
  std::string error;
  if (!SetUp(&error)) {
    std::cerr << "leapling: " << error << "\n";
    return 1;
  }
  std::string first = FirstScene(&error);
  if (first.empty()) {
    std::cerr << "leapling: " << error << "\n";
    return 1;
  }
  try {
    world_->LoadSceneNow(first);
  } catch (const LoadError& e) {
    std::cerr << "leapling: " << e.what() << "\n";
    return 1;
  }
  RunFrames();
  if (!Finish()) return 1;
  return fatalError_.empty() ? 0 : 1;
}

}  // namespace lp
