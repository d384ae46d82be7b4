/*
 * Loads a real game scene into a world of its own and plays it step by step under a test's
 * control. The constructor prepares the process, the link launcher and the ad failures, and loads
 * the scene last. Time passes only through Frame, which turns the wanted keys and clicks into
 * input state and then steps the world once; the other ways of playing are built on it. The
 * remaining functions look up objects or read what the play left behind.
 */
#include "MenuWorld.h"

#include <algorithm>
#include <stdexcept>

#include "game/audio/GameSoundManager.h"
#include "platform/data/SceneCatalog.h"
#include "platform/services/Device.h"
#include "platform/services/RewardedVideoService.h"
#include "platform/store/KeyValueStore.h"

namespace leapling::testing {

MenuWorld::MenuWorld(const std::string& scene, const MenuSettings& settings) : GameProcess(settings.stored) {
  lp::Device::SetLinkLauncher([this](const std::vector<std::string>& argv) {
    // The first argument is the program that opens the link, so the address is the second; a
    // shorter vector is recorded as an empty string.
    links_.push_back(argv.size() > 1 ? argv[1] : "");
    return true;
  });
  world_ = std::make_unique<lp::World>();
  world_->MakeCurrent();
  world_->random().Seed(1);
  // Has to come before the scene loads, since the scene starts loading videos as it runs and the
  // first attempts are the ones meant to fail.
  world_->System<lp::RewardedVideoService>().InjectFailures(settings.adFailures);
  lp::SceneCatalog::Install(*world_);
  world_->LoadSceneNow(scene);
}

// The world goes first, while links_, which the launcher writes to, and the GameProcess base still
// exist.
MenuWorld::~MenuWorld() { world_.reset(); }

void MenuWorld::Fail(const std::string& message) { throw std::runtime_error(message); }

void MenuWorld::Frame(std::vector<lp::Key> pressed, std::vector<std::string> clicked) {
  lp::InputState& input = lp::Input::State();
  input.BeginFrame();
  // Last frame's keys go up before the new ones go down, so a key pressed in two frames running
  // ends up down. Held keys are passed over.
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

// A frame runs before the first check, so a condition that already holds gives 1, not 0.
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
    // Only the first slash splits the path: the part before it names a root and FindChild gets all
    // the rest. A root without that child does not end the search.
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

}  // namespace leapling::testing
