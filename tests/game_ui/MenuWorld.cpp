#include "MenuWorld.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <stdexcept>

#include "game/GameComponents.h"
#include "game/audio/GameSoundManager.h"
#include "game/player/LevelMapLoader.h"
#include "game/services/GameLinks.h"
#include "platform/app/Engine.h"
#include "platform/core/AssetPaths.h"
#include "platform/data/PrefabLibrary.h"
#include "platform/data/SceneCatalog.h"
#include "platform/services/Analytics.h"
#include "platform/services/Device.h"
#include "platform/services/RewardedVideoService.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"

namespace leapling::testing {

MenuWorld::MenuWorld(const std::string& scene, const MenuSettings& settings) {
  lp::Input::State().ReleaseAll();
  lp::Input::State().SetGameInputBlocked(false);
  static std::atomic<int> serial{0};
  root_ = (std::filesystem::temp_directory_path() /
           ("lp_menus_" + std::to_string(::getpid()) + "_" + std::to_string(serial++)))
              .string();
  std::filesystem::create_directories(root_);
  lp::AssetPaths::SetRoots({LEAPLING_SOURCE_DIR, std::string(LEAPLING_BINARY_DIR) + "/generated"});
  lp::PrefabLibrary::Clear();
  lp::RegisterEngineComponents();
  RegisterGameComponents();
  std::string error;
  if (!lp::LoadEngineSettings(&error)) Fail(error);

  lp::KeyValueStore& store = lp::KeyValueStore::Shared();
  store.Open(root_ + "/store.txt");
  for (const auto& [key, value] : settings.stored) store.SetInt(key, value);
  lp::Analytics::Reset();
  lp::Analytics::SetOutputFile("");
  GameSoundManager::ResetPlayCounts();
  GameLinks::Reset();
  lp::Device::ClearQuitRequest();
  lp::Device::SetLinkLauncher([this](const std::vector<std::string>& argv) {
    links_.push_back(argv.size() > 1 ? argv[1] : "");
    return true;
  });

  lp::SceneCatalog::Load();
  LevelMapLoader::Install();
  world_ = std::make_unique<lp::World>();
  world_->MakeCurrent();
  world_->System<lp::RewardedVideoService>().InjectFailures(settings.adFailures);
  lp::SceneCatalog::Install(*world_);
  world_->LoadSceneNow(scene);
}

MenuWorld::~MenuWorld() {
  world_.reset();
  lp::Input::State().ReleaseAll();
  lp::Input::State().SetGameInputBlocked(false);
  lp::Device::SetLinkLauncher(nullptr);
  lp::Device::ClearQuitRequest();
  lp::PrefabLibrary::Clear();
  lp::KeyValueStore::Shared().Open(root_ + "/closed.txt");
  lp::Analytics::Reset();
  std::filesystem::remove_all(root_);
}

void MenuWorld::Fail(const std::string& message) { throw std::runtime_error(message); }

void MenuWorld::Frame(std::vector<lp::Key> pressed, std::vector<std::string> clicked) {
  lp::InputState& input = lp::Input::State();
  input.BeginFrame();
  for (lp::Key k : pressed_)
    if (std::find(held_.begin(), held_.end(), k) == held_.end()) input.SetKey(k, false);
  for (lp::Key k : pressed) input.SetKey(k, true);
  for (lp::Key k : held_) input.SetKey(k, true);
  for (const std::string& name : clicked) input.QueueClick(name);
  pressed_ = std::move(pressed);
  world_->Step(kFrame);
}

void MenuWorld::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void MenuWorld::Hold(lp::Key key) { held_.push_back(key); }

void MenuWorld::Release(lp::Key key) {
  std::erase(held_, key);
  pressed_.push_back(key);  // goes up at the start of the next frame
}

int MenuWorld::FramesUntil(const std::function<bool()>& done, int limit) {
  for (int i = 1; i <= limit; ++i) {
    Frame();
    if (done()) return i;
  }
  return -1;
}

void MenuWorld::Click(const std::string& button, int thenFrames) {
  Frame({}, {button});
  Frames(thenFrames);
}

lp::GameObject& MenuWorld::Object(const std::string& path) const {
  for (const auto& root : world_->roots()) {
    if (root->name == path) return *root;
    auto slash = path.find('/');
    if (slash != std::string::npos && root->name == path.substr(0, slash))
      if (lp::GameObject* found = root->FindChild(path.substr(slash + 1))) return *found;
  }
  Fail("no object '" + path + "' in scene " + scene());
}

bool MenuWorld::IsActive(const std::string& path) const { return Object(path).activeInHierarchy(); }

int MenuWorld::SoundsPlayed(const std::string& effect) const {
  const auto& counts = GameSoundManager::PlayCounts();
  auto it = counts.find(effect);
  return it == counts.end() ? 0 : it->second;
}

int MenuWorld::Stored(const std::string& key, int fallback) const {
  return lp::KeyValueStore::Shared().GetInt(key, fallback);
}

lp::RewardedVideoService& MenuWorld::ads() const { return world_->System<lp::RewardedVideoService>(); }

bool MenuWorld::quitRequested() const { return lp::Device::QuitRequested(); }

std::vector<std::string> MenuWorld::ClickableButtons() const {
  std::vector<std::string> out;
  for (lp::Button* b : world_->FindObjectsOfType<lp::Button>())
    if (b->IsInteractable()) out.push_back(b->gameObject()->name);
  return out;
}

}  // namespace leapling::testing
