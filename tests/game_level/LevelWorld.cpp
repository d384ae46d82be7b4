/*
 * Builds a complete level from the real shell scene and a generated flat map, and lets a test
 * drive it frame by frame. The constructor prepares the process-wide services, such as input,
 * store, physics and analytics, before it loads the scene, and the destructor resets several of
 * them. Keys and clicks go in through Frame, and the waiting helpers step through it too. Lookups
 * by path throw when nothing matches, so a misspelt name fails the test. Because the services are
 * shared, two instances alive at once would disturb each other.
 */
#include "LevelWorld.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <variant>


#include "game/GameComponents.h"
#include "game/audio/GameMusicManager.h"
#include "game/audio/GameSoundManager.h"
#include "game/player/LevelMapLoader.h"
#include "platform/anim/Animator.h"
#include "platform/app/Engine.h"
#include "platform/core/AssetPaths.h"
#include "platform/data/PrefabLibrary.h"
#include "platform/data/SceneCatalog.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/services/Analytics.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "support/FlatLevelMap.h"

namespace leapling::testing {

namespace {


// The layers the hero's prefab names; nothing needs to meet for these tests.
constexpr const char* kPhysics = R"({
  "layers": {"6": "Ground", "8": "Player", "9": "PlayerBlinking", "10": "StompBox", "16": "OutOfPlay"},
  "meet": {}
})";
}  // namespace

LevelWorld::LevelWorld(const LevelSettings& settings) {
  lp::Input::State().ReleaseAll();
  // The process id keeps test programs that run in parallel apart, and the serial keeps the worlds
  // within one program apart.
  static std::atomic<int> serial{0};
  root_ = (std::filesystem::temp_directory_path() /
           ("lp_level_" + std::to_string(::getpid()) + "_" + std::to_string(serial++)))
              .string();
  std::filesystem::create_directories(root_);
  lp::AssetPaths::SetRoots({LEAPLING_SOURCE_DIR, std::string(LEAPLING_BINARY_DIR) + "/generated"});
  lp::PrefabLibrary::Clear();
  // Component types are registered before the scene loads, because loading creates the components
  // the scene names.
  lp::RegisterEngineComponents();
  RegisterGameComponents();
  std::string error;
  if (!lp::PhysicsSettings::LoadFromText(kPhysics, "test physics", &error)) throw std::runtime_error(error);

  lp::KeyValueStore& store = lp::KeyValueStore::Shared();
  // The store is opened in the private folder and filled before the load, so the level already
  // finds the test's values when it starts.
  store.Open(root_ + "/store.txt");
  for (const auto& [key, value] : settings.stored) store.SetInt(key, value);
  lp::Analytics::Reset();
  lp::Analytics::SetOutputFile("");
  GameSoundManager::ResetPlayCounts();

  lp::SceneCatalog::SetEntries({{"test", "LevelShell.json", WriteMap(settings)}});
  // The map loader and the catalog have to be installed before LoadSceneNow, which resolves "test"
  // through them.
  LevelMapLoader::Install();
  world_ = std::make_unique<lp::World>();
  world_->MakeCurrent();
  lp::SceneCatalog::Install(*world_);
  world_->LoadSceneNow("test");
  // Found once, for this first scene. After a reload this pointer still means the old controller,
  // so tests that change scene ask the world instead.
  level_ = world_->FindObjectOfType<LevelManager>();
  if (!level_) throw std::runtime_error("the level shell has no level controller");
}

LevelWorld::~LevelWorld() {
  // The world goes first, while the store and its folder still exist for anything the components
  // do as they are destroyed.
  world_.reset();
  lp::Input::State().ReleaseAll();
  lp::PrefabLibrary::Clear();
  // Points the shared store away from this test's values; the folder is deleted last, when nothing
  // else here needs it.
  lp::KeyValueStore::Shared().Open(root_ + "/closed.txt");
  lp::Analytics::Reset();
  std::filesystem::remove_all(root_);
}

std::string LevelWorld::WriteMap(const LevelSettings& settings) {
  FlatLevelMapSettings map;
  map.levelNumber = settings.levelNumber;
  map.gameSecAllowed = settings.gameSecAllowed;
  std::string path = root_ + "/level.tmj";
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the path is handed on.
  std::ofstream(path) << FlatLevelMap(map).dump(1);
  return path;
}

void LevelWorld::Frame(std::vector<lp::Key> pressed, std::vector<std::string> clicked) {
  lp::InputState& input = lp::Input::State();
  input.BeginFrame();
  // Last frame's keys are released before the new ones are pressed, so a key lasts one frame
  // unless it is passed again. The input has to be complete before Step, which runs the frame that
  // reads it.
  for (lp::Key k : held_) input.SetKey(k, false);
  for (lp::Key k : pressed) input.SetKey(k, true);
  for (const std::string& name : clicked) input.QueueClick(name);
  held_ = std::move(pressed);
  world_->Step(kFrame);
}

// Only hands over the event and runs no frame, so several touches can be given before the next
// step.
void LevelWorld::Touch(int64_t pointer, lp::Vector2 point, bool down) {
  using Type = lp::PointerEvent::Type;
  lp::Input::State().PushPointer({down ? Type::Down : Type::Up, pointer, point});
}

void LevelWorld::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

int LevelWorld::FramesUntil(const std::function<bool()>& done, int limit) {
  // Steps before it tests, so a condition that already holds still costs one frame and returns 1.
  // Zero is never returned and -1 means the limit ran out, which is why tests assert a result
  // above 0.
  for (int i = 1; i <= limit; ++i) {
    Frame();
    if (done()) return i;
  }
  return -1;
}

int LevelWorld::PlayUntilInGame() {
  return FramesUntil([this] { return state() == LevelManager::GameStates::InGame; });
}

lp::GameObject& LevelWorld::Object(const std::string& path) const {
  // "GameOverPanel/Frame/Offer" is split at the first slash: the root has to be "GameOverPanel",
  // and "Frame/Offer" is searched below it. If a root of that name lacks the child, the search
  // goes on with the next root.
  for (const auto& root : world_->roots()) {
    if (root->name == path) return *root;
    auto slash = path.find('/');
    if (slash != std::string::npos && root->name == path.substr(0, slash))
      if (lp::GameObject* found = root->FindChild(path.substr(slash + 1))) return *found;
  }
  throw std::runtime_error("no object '" + path + "' in the level");
}

bool LevelWorld::IsActive(const std::string& path) const { return Object(path).activeInHierarchy(); }

lp::Animator& LevelWorld::AnimatorAt(const std::string& path) const {
  lp::Animator* anim = Object(path).GetComponent<lp::Animator>();
  if (!anim) throw std::runtime_error("no animator on '" + path + "'");
  return *anim;
}

// A label that is not wired gives a visible text instead of a crash, so the comparison in the test
// fails and shows why.
std::string LevelWorld::Label(const lp::Text* label) { return label ? label->text : "<no label>"; }

int LevelWorld::SoundsPlayed(const std::string& effect) const {
  const auto& counts = GameSoundManager::PlayCounts();
  auto it = counts.find(effect);
  // An effect that was never played has no entry and counts as 0.
  return it == counts.end() ? 0 : it->second;
}

// -1 stands for no music manager at all.
int LevelWorld::MusicState() const { return GameMusicManager::instance ? GameMusicManager::instance->state : -1; }

std::vector<std::string> LevelWorld::AnalyticsEvents() const {
  std::vector<std::string> out;
  for (const lp::AnalyticsEvent& e : lp::Analytics::EventsThisRun()) {
    // An event without a whole-number "level_no" is listed with "?", so it still appears in the
    // list. One for level 5 reads "LevelStarted:5".
    std::string levelNo = "?";
    for (const auto& [name, value] : e.params)
      if (name == "level_no" && std::holds_alternative<int>(value)) levelNo = std::to_string(std::get<int>(value));
    out.push_back(e.name + ":" + levelNo);
  }
  return out;
}

int LevelWorld::Stored(const std::string& key, int fallback) const {
  return lp::KeyValueStore::Shared().GetInt(key, fallback);
}

}  // namespace leapling::testing
