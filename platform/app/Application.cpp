#include "platform/app/Application.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/app/Engine.h"
#include "platform/app/PointerInput.h"
#include "platform/app/Report.h"
#include "platform/app/ScratchDataFolder.h"
#include "platform/app/StopSignals.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/AssetPaths.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/World.h"
#include "platform/data/SceneCatalog.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/SdlInput.h"
#include "platform/render/Display.h"
#include "platform/services/Device.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/UserDataFolder.h"

namespace lp {

struct Application::Devices {
  bool sdlStarted = false;
  bool gamepads = false;
  std::unique_ptr<InputScriptPlayer> script;
  std::unique_ptr<InputRecorder> recorder;
  std::string scratchDataFolder;
  std::unique_ptr<PointerInput> pointers;
  ~Devices() {
    recorder.reset();
    Display::Instance().Close();
    if (!scratchDataFolder.empty()) {
      // Saved now, so that nothing is written into the folder once it is gone.
      KeyValueStore::Shared().Flush();
      std::error_code ec;
      std::filesystem::remove_all(scratchDataFolder, ec);
    }
    AudioDevice::Close();
    if (gamepads) StopGamepads();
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
  StopSignals::Install();
  AssetPaths::SetRoots({LEAPLING_SOURCE_DIR, std::string(LEAPLING_BINARY_DIR) + "/generated"});
  if (options_.headless) {
    // The dummy drivers need no display and no sound card, and run the same everywhere.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  if (!SetUpDataFolder(error)) return false;
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    *error = std::string("cannot start SDL: ") + SDL_GetError();
    return false;
  }
  devices_->sdlStarted = true;
  if (options_.headless) {
    // A test run must never start a browser; the link is only noted.
    Device::SetLinkLauncher([](const std::vector<std::string>& argv) {
      std::cerr << "leapling: headless, not opening " << (argv.size() > 1 ? argv[1] : "") << "\n";
      return true;
    });
  } else {
    devices_->gamepads = StartGamepads();
  }
  if (!OpenDisplay(error)) return false;
  AudioDevice::Open();
  if (!SetUpInput(error)) return false;
  if (!StartEngine(registerGame_, &hooks_, error)) return false;
  world_ = std::make_unique<World>();
  world_->random().Seed(options_.seed.value_or(1));
  SceneCatalog::Install(*world_);
  world_->SetLoadErrorHandler([this](const std::string& message) {
    std::cerr << "leapling: " << message << "\n";
    fatalError_ = message;
  });
  return true;
}

// A headless run without --data-dir starts from a fresh, empty data folder that is removed
// at exit, so that the same command line gives the same result however often it runs.
bool Application::SetUpDataFolder(std::string* error) {
  std::string folder;
  if (options_.dataDir) {
    folder = *options_.dataDir;
  } else if (options_.headless) {
    ScratchDataFolder::SweepStale();
    folder = devices_->scratchDataFolder = ScratchDataFolder::Create(error);
    if (folder.empty()) return false;
  }
  if (!folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
      *error = "cannot make the data folder " + folder + ": " + ec.message();
      return false;
    }
    UserDataFolder::SetOverride(folder);
  }
  KeyValueStore::Shared().Open(UserDataFolder::File(kStoreFileName));
  return true;
}

bool Application::OpenDisplay(std::string* error) {
  DisplayOptions display;
  display.headless = options_.headless;
  display.fullscreen = options_.fullscreen;
  if (!Display::Instance().Open(display, error)) return false;
  devices_->pointers = std::make_unique<PointerInput>(
      [](int x, int y) { return Display::Instance().WindowToVirtual(x, y); });
  Device::SetScreenshotHandler([this](const std::string& path) {
    // Headless frames are not drawn unless a picture of them is asked for.
    if (options_.headless) Display::Instance().DrawFrame(*world_);
    // The picture goes into the data folder: replaced whole, never through a link.
    std::string png, error;
    if (Display::Instance().EncodeScreenshot(&png, &error) && AtomicFile::Replace(path, png, &error)) return true;
    std::cerr << "leapling: " << error << "\n";
    return false;
  });
  return true;
}

bool Application::SetUpInput(std::string* error) {
  if (options_.inputScript) {
    try {
      devices_->script = std::make_unique<InputScriptPlayer>(InputScript::Load(*options_.inputScript));
    } catch (const InputScriptError& e) {
      *error = e.what();
      return false;
    }
  }
  if (options_.recordFile) {
    devices_->recorder = std::make_unique<InputRecorder>([this] { return world_ ? world_->clock().frameCount : 0; });
    if (!devices_->recorder->WriteTo(*options_.recordFile)) {
      *error = "cannot write the input record " + *options_.recordFile;
      return false;
    }
    devices_->recorder->Attach(Input::State());
  }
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
  // Scripts count frames: a played or recorded run steps as a headless one does, so that
  // a script gives the same game in a window as headless, and a recording replays true.
  if (options_.inputScript || options_.recordFile) return kHeadlessFrameTime;
  return dt;
}

bool Application::PollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: return false;
      case SDL_APP_WILLENTERBACKGROUND: world_->SendApplicationPause(true); break;
      case SDL_APP_DIDENTERFOREGROUND: world_->SendApplicationPause(false); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world_->SendApplicationPause(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world_->SendApplicationPause(false);
        break;
      default: break;
    }
    Display::Instance().HandleEvent(e);
    devices_->pointers->Feed(e, Input::State());
    FeedSdlEvent(e);
  }
  return !Device::QuitRequested();
}

bool Application::StopConditionHolds() const {
  if (StopSignals::Received() != 0) return true;
  if (options_.frames && world_->clock().frameCount >= static_cast<uint64_t>(*options_.frames)) return true;
  if (options_.untilEnd && hooks_.levelEnded && hooks_.levelEnded()) return true;
  return !fatalError_.empty();
}

void Application::RunFrames() {
  InputState& input = Input::State();
  while (!StopConditionHolds()) {
    input.BeginFrame();
    if (!PollEvents()) break;
    if (devices_->script) devices_->script->Feed(world_->clock().frameCount, input);
    world_->Step(NextFrameTime());
    // Nobody sees a headless frame: it is drawn only when a screenshot needs it.
    if (!options_.headless) {
      Display::Instance().DrawFrame(*world_);
      Display::Instance().Present();
    }
    PaceFrame();
  }
}

// Windowed, frames are held to the device's target rate (60 by default) unless the
// renderer already waits for the screen; headless runs go as fast as they can.
void Application::PaceFrame() {
  if (options_.headless) return;
  int fps = Device::TargetFrameRate() > 0 ? Device::TargetFrameRate() : 60;
  uint64_t frameMs = 1000 / static_cast<uint64_t>(fps);
  uint64_t spent = SDL_GetTicks64() - lastTicks_;
  if (spent < frameMs) SDL_Delay(static_cast<uint32_t>(frameMs - spent));
}

bool Application::Finish() {
  if (options_.screenshotFile) {
    std::string error;
    if (options_.headless) Display::Instance().DrawFrame(*world_);
    if (!Display::Instance().SaveScreenshot(*options_.screenshotFile, &error)) {
      std::cerr << "leapling: " << error << "\n";
      return false;
    }
  }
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
  // A run stopped by a signal writes no report: it did not finish what it was asked.
  if (StopSignals::Received() != 0) return 1;
  if (!Finish()) return 1;
  return fatalError_.empty() ? 0 : 1;
}

}  // namespace lp
