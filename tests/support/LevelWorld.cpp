/*
 * Loads a level into a world and plays it frame by frame for a test. The GameProcess base sets up
 * the process first; Load then builds the world, loads the scene and looks up the level manager
 * and the hero. After that, time passes only through the two Frame overloads, which update the
 * input and then step the world by kFrame. The queries read the live scene objects or process-wide
 * records such as sound counts, analytics and the progress store.
 */
#include "LevelWorld.h"

#include <algorithm>
#include <stdexcept>
#include <variant>

#include "game/audio/GameMusicManager.h"
#include "game/audio/GameSoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/data/SceneCatalog.h"
#include "platform/render/Camera.h"
#include "platform/services/Analytics.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"

namespace leapling::testing {

LevelWorld::LevelWorld(const LevelSettings& settings) : LevelWorld(LevelMap::Flat(), settings) {}

LevelWorld::LevelWorld(LevelMap map, const LevelSettings& settings) : GameProcess(settings.stored) {
  // map is the constructor's own copy, so these properties do not show up in the caller's map.
  map.Property("levelNumber", settings.levelNumber)
      .Property("GameSecAllowed", settings.gameSecAllowed)
      .Property("isWater", settings.water);
  Load(map.WriteTo(dataFolder() / "level.tmj"), settings);
}

LevelWorld::LevelWorld(const MapFile& map, const LevelSettings& settings) : GameProcess(settings.stored) {
  // The file is used as it is: of the settings, only stored and inPlay have an effect here.
  Load(std::string(LEAPLING_SOURCE_DIR) + "/" + map.path, settings);
}

void LevelWorld::Load(const std::string& mapPath, const LevelSettings& settings) {
  lp::SceneCatalog::AddExtraScene({"test", "LevelShell.json", mapPath});
  world_ = std::make_unique<lp::World>();
  world_->MakeCurrent();
  // A fixed seed, set before the scene loads, makes random draws from this world the same in every
  // run.
  world_->random().Seed(1);
  lp::SceneCatalog::Install(*world_);
  world_->LoadSceneNow("test");
  // The world owns both objects. The pointers are looked up only here, so they hold for this
  // loaded scene.
  level_ = world_->FindObjectOfType<LevelManager>();
  hero_ = world_->FindObjectOfType<PlayerController>();
  if (settings.inPlay && PlayUntilInGame() < 0) throw std::runtime_error("the level never came into play");
}

// The world is destroyed here, before the base destructor empties the registries.
LevelWorld::~LevelWorld() { world_.reset(); }

void LevelWorld::Frame(std::vector<lp::Key> tapped, std::vector<std::string> clicked) {
  lp::InputState& input = lp::Input::State();
  input.BeginFrame();
  // Last frame's keys are let go before the new ones go down, so a key tapped in two frames
  // running ends up pressed in the second.
  for (lp::Key k : tapped_) input.SetKey(k, false);
  for (lp::Key k : tapped) input.SetKey(k, true);
  for (const std::string& name : clicked) input.QueueClick(name);
  tapped_ = std::move(tapped);
  world_->Step(kFrame);
}

void LevelWorld::Frame(std::vector<lp::Action> press, std::vector<lp::Action> release) {
  lp::InputState& input = lp::Input::State();
  input.BeginFrame();
  // Keys tapped through the other overload are let go here too, so mixing the two leaves none held
  // down.
  for (lp::Key k : tapped_) input.SetKey(k, false);
  tapped_.clear();
  // Presses come first, so an action named in both lists ends up released.
  for (lp::Action a : press) input.Press(a);
  for (lp::Action a : release) input.Release(a);
  world_->Step(kFrame);
}

void LevelWorld::Frames(int count) {
  // Without arguments this is the overload taking keys, the only one whose parameters all have
  // defaults.
  for (int i = 0; i < count; ++i) Frame();
}

void LevelWorld::Touch(int64_t pointer, lp::Vector2 point, bool down) {
  using Type = lp::PointerEvent::Type;
  lp::Input::State().PushPointer({down ? Type::Down : Type::Up, pointer, point});
}

int LevelWorld::FramesUntil(const std::function<bool()>& done, int limit) {
  // The condition is tested only after a frame, so one that already holds still costs a frame and
  // returns 1.
  for (int i = 1; i <= limit; ++i) {
    Frame();
    if (done()) return i;
  }
  return -1;
}

int LevelWorld::PlayUntilInGame() {
  return FramesUntil([this] { return state() == LevelManager::GameStates::InGame; });
}

void LevelWorld::StepHeroTo(float x) {
  constexpr float kStep = 0.5f;
  lp::Vector3 at = heroPosition();
  while (at.x != x) {
    // The min and max clamp the last step onto x exactly, which the != test needs to end. From 3
    // to 4.2 the hero stands at 3.5, 4 and 4.2.
    at.x = x > at.x ? std::min(x, at.x + kStep) : std::max(x, at.x - kStep);
    // at is not read back from the hero, so his height is restored every frame whatever the step
    // did to it.
    PutHero(at, {0, 0});
    Frame();
  }
}

void LevelWorld::PutHero(lp::Vector3 feet, lp::Vector2 velocity) {
  hero_->transform()->SetPosition(feet);
  hero_->playerVelocity = velocity;
}

lp::Vector3 LevelWorld::cameraPosition() const { return lp::Camera::MainIn(*world_)->transform()->position(); }

bool LevelWorld::AnimBool(const std::string& name) const { return hero_->anim->GetBool(name); }

lp::GameObject& LevelWorld::Object(const std::string& path) const {
  // A path such as A/B/C is matched as a root named A and then B/C below it. If that root has no
  // such child the search goes on, so several roots may share a name.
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

std::string LevelWorld::Label(const lp::Text* label) { return label ? label->text : "<no label>"; }

int LevelWorld::SoundsPlayed(const std::string& effect) const {
  const auto& counts = GameSoundManager::PlayCounts();
  auto it = counts.find(effect);
  // An effect that was never played has no entry and counts as 0.
  return it == counts.end() ? 0 : it->second;
}

int LevelWorld::MusicState() const {
  const GameMusicManager* music = GameMusicManager::InstanceIn(world());
  return music ? music->state : -1;
}

std::vector<std::string> LevelWorld::AnalyticsEvents() const {
  std::vector<std::string> out;
  for (const lp::AnalyticsEvent& e : lp::Analytics::EventsThisRun()) {
    // Events without an integer level_no keep the question mark. The type is tested first because
    // std::get throws on a different one.
    std::string levelNo = "?";
    for (const auto& [name, value] : e.params)
      if (name == "level_no" && std::holds_alternative<int>(value)) levelNo = std::to_string(std::get<int>(value));
    out.push_back(e.name + ":" + levelNo);
  }
  return out;
}

int LevelWorld::Stored(const std::string& key, int fallback) const {
  // Asks the shared store in memory, so values the game has set but not yet flushed are seen too.
  return lp::KeyValueStore::Shared().GetInt(key, fallback);
}

}  // namespace leapling::testing
